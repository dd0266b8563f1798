// Markers and outline nodes of the source edit control: archive bytes and
// round trips, creation by class name, line and text edits, and the outline
// tree's insertions and removals with their change records.
#include <afx.h>

#include <gtest/gtest.h>
#include <vector>

#include "ArchiveBytes.h"
#include "CQelPEditMarker.h"
#include "CQelPHiliteMarker.h"
#include "CQelPLineColorMarker.h"
#include "CQelPOutlineNode.h"
#include "QelNoColor.h"

namespace {

// A node that counts its live instances, to see what a failed load frees.
class CountedNode : public CQelPOutlineNode {
    DECLARE_SERIAL(CountedNode)
public:
    static int live;
    CountedNode() { live++; }
    ~CountedNode() override { live--; }
};
int CountedNode::live = 0;
IMPLEMENT_SERIAL(CountedNode, CQelPOutlineNode, 1)

std::vector<BYTE> Le32(std::initializer_list<int> values) {
    std::vector<BYTE> out;
    for (int v : values)
        for (int i = 0; i < 4; i++) out.push_back(static_cast<BYTE>((static_cast<unsigned>(v) >> (8 * i)) & 0xFF));
    return out;
}

std::vector<BYTE> Concat(std::vector<BYTE> a, const std::vector<BYTE>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

CQelPOutlineBaseNode Block(int start, int end) {
    CQelPOutlineBaseNode b;
    b.m_nStart = start;
    b.m_nEnd = end;
    return b;
}

CQelPOutlineNode* Child(const CQelPOutlineNode& node, int index) {
    POSITION pos = node.m_lstChildren.FindIndex(index);
    return pos ? static_cast<CQelPOutlineNode*>(node.m_lstChildren.GetAt(pos)) : nullptr;
}

}  // namespace

TEST(EditMarkers, ClassesAreCreatedByNameWithTheirDefaults) {
    for (const wchar_t* name : {L"CQelPEditMarker", L"CQelPLineColorMarker", L"CQelPHiliteMarker",
                                L"CQelPOutlineBaseNode", L"CQelPOutlineNode"}) {
        CRuntimeClass* pClass = CRuntimeClass::FromName(name);
        ASSERT_NE(nullptr, pClass) << name;
        EXPECT_EQ(1u, pClass->m_wSchema) << name;
        CObject* pObject = pClass->CreateObject();
        ASSERT_NE(nullptr, pObject) << name;
        EXPECT_TRUE(pObject->IsKindOf(pClass));
        delete pObject;
    }
    CQelPLineColorMarker line;
    EXPECT_EQ(-1, line.m_nLine);
    EXPECT_EQ(4u, line.m_dwType);
    EXPECT_EQ(QelNoColor, line.m_clrColor1);
    CQelPHiliteMarker hilite;
    EXPECT_EQ(8u, hilite.m_dwType);
    EXPECT_EQ(-1, hilite.m_nStartOffset);
    CQelPOutlineNode node;
    EXPECT_EQ(L"...", node.m_strReplacement);
    EXPECT_EQ(-2, node.m_nBlockType);
    EXPECT_EQ(1u, node.m_dwFlags);
    EXPECT_FALSE(node.m_bCollapsed);
}

TEST(EditMarkers, ArchiveBytesOfEveryClass) {
    CQelPEditMarker marker;
    marker.m_nLine = 10;
    marker.m_dwType = 4;
    marker.m_dwParam = 7;
    marker.m_dwData = 9;
    EXPECT_EQ(Bytes({0x0A, 0, 0, 0, 4, 0, 0, 0, 7, 0, 0, 0, 9, 0, 0, 0}),
              StoreBytes([&](CArchive& ar) { marker.Serialize(ar); }));

    CQelPLineColorMarker line;
    line.m_nLine = 3;
    line.m_dwParam = 5;
    line.m_clrColor1 = RGB(1, 2, 3);
    line.m_nLineCount = 6;
    line.m_bFullLine = TRUE;
    EXPECT_EQ(Le32({3, 4, 5, 0}), StoreBytes([&](CArchive& ar) { line.Serialize(ar); }));

    CQelPHiliteMarker hilite;
    hilite.m_nLine = 2;
    hilite.m_nStartOffset = 20;
    hilite.m_nEndOffset = 30;
    hilite.m_clrColor2 = RGB(9, 9, 9);
    EXPECT_EQ(Le32({2, 8, 0, 0, 20, 30}), StoreBytes([&](CArchive& ar) { hilite.Serialize(ar); }));

    CQelPOutlineBaseNode base;
    base.m_nStart = 100;
    base.m_nEnd = 200;
    base.m_nPrefixLength = 3;
    base.m_bCollapsed = TRUE;
    base.m_strReplacement = L"{…}";
    base.m_rectButton.SetRect(1, 2, 3, 4);
    base.m_nBlockType = 5;
    base.m_dwFlags = 0;
    base.m_dwData = 0x11;
    std::vector<BYTE> text = StoreBytes([](CArchive& ar) { ar << CString(L"{…}"); });
    std::vector<BYTE> expected = Concat(Concat(Le32({100, 200, 3, 1}), text), Le32({5, 0, 0x11}));
    EXPECT_EQ(expected, StoreBytes([&](CArchive& ar) { base.Serialize(ar); }));

    CQelPOutlineNode leaf;
    leaf.CopyFrom(base);
    EXPECT_EQ(Concat(Concat(Concat(Le32({100, 200, 3, 1}), text), Le32({5, 0, 0})), Bytes({0, 0})),
              StoreBytes([&](CArchive& ar) { leaf.Serialize(ar); }))
        << "a node without children ends with the list's count 0 (a WORD)";
}

TEST(EditMarkers, ALineColorMarkerLoadsBackWithItsUnarchivedFieldsAtDefault) {
    CQelPLineColorMarker line;
    line.m_nLine = 12;
    line.m_dwParam = 3;
    line.m_dwData = 44;
    line.m_clrColor1 = RGB(10, 20, 30);
    line.m_clrColor2 = RGB(40, 50, 60);
    line.m_nLineCount = 8;
    line.m_bFullLine = TRUE;
    std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { ar << &line; });
    CObject* pObject = nullptr;
    LoadBytes(bytes, [&](CArchive& ar) { ar >> pObject; });
    ASSERT_NE(nullptr, pObject);
    ASSERT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CQelPLineColorMarker)));
    CQelPLineColorMarker* pLoaded = static_cast<CQelPLineColorMarker*>(pObject);
    EXPECT_EQ(12, pLoaded->m_nLine);
    EXPECT_EQ(4u, pLoaded->m_dwType);
    EXPECT_EQ(3u, pLoaded->m_dwParam);
    EXPECT_EQ(44u, pLoaded->m_dwData);
    EXPECT_EQ(QelNoColor, pLoaded->m_clrColor1);
    EXPECT_EQ(QelNoColor, pLoaded->m_clrColor2);
    EXPECT_EQ(0, pLoaded->m_nLineCount);
    EXPECT_FALSE(pLoaded->m_bFullLine);
    delete pObject;
}

TEST(EditMarkers, CopyKeepsTheTargetsDataWord) {
    CQelPHiliteMarker src;
    src.m_nLine = 4;
    src.m_dwParam = 6;
    src.m_dwData = 77;
    src.m_nStartOffset = 1;
    src.m_nEndOffset = 9;
    src.m_clrColor1 = RGB(1, 1, 1);
    CQelPHiliteMarker dst;
    dst.m_dwData = 5;
    dst = src;
    EXPECT_EQ(4, dst.m_nLine);
    EXPECT_EQ(6u, dst.m_dwParam);
    EXPECT_EQ(9, dst.m_nEndOffset);
    EXPECT_EQ(RGB(1, 1, 1), dst.m_clrColor1);
    EXPECT_EQ(5u, dst.m_dwData) << "the base CopyData copies nothing";
    EXPECT_TRUE(dst.CompareData(5));
    EXPECT_FALSE(dst.CompareData(77));
}

TEST(EditMarkers, LineDeletionsShortenALineColorMarker) {
    // The marker covers lines 10 to 14 (Line 10, LineCount 4).
    const struct {
        int first, last;
        int line, count;
    } cases[] = {
        {12, 20, 10, 1},  // the tail: lines 10-11 remain
        {0, 5, 10, 4},    // before
        {15, 20, 10, 4},  // after
        {8, 16, 10, 4},   // covers it wholly: the owner removes it
        {8, 11, 8, 2},    // the head: lines 12-14 remain, moved to the deletion
        {11, 12, 10, 2},  // inside: three lines remain
    };
    for (const auto& c : cases) {
        CQelPLineColorMarker line;
        line.m_nLine = 10;
        line.m_nLineCount = 4;
        line.OnDeleteLines(c.first, c.last);
        EXPECT_EQ(c.line, line.m_nLine) << c.first << ".." << c.last;
        EXPECT_EQ(c.count, line.m_nLineCount) << c.first << ".." << c.last;
    }
    CQelPLineColorMarker line;
    line.m_nLine = 10;
    line.m_nLineCount = 4;
    EXPECT_EQ(1, line.IsInLineRange(0, 20));
    EXPECT_EQ(2, line.IsInLineRange(12, 20));
    EXPECT_EQ(0, line.IsInLineRange(15, 20));
}

TEST(EditMarkers, TextDeletionsCutAHighlightMarker) {
    // The marker covers offsets 10 to 20.
    const struct {
        int first, last;
        int start, end;
    } cases[] = {
        {0, 5, 10, 20},    // before
        {25, 30, 10, 20},  // after
        {5, 25, 10, 20},   // wholly
        {12, 15, 10, 20},  // strictly inside
        {15, 25, 10, 25},  // starts inside, covers the end
        {5, 15, 5, 20},    // covers the start, ends inside
    };
    for (const auto& c : cases) {
        CQelPHiliteMarker hilite;
        hilite.m_nStartOffset = 10;
        hilite.m_nEndOffset = 20;
        hilite.OnDeleteText(c.first, c.last);
        EXPECT_EQ(c.start, hilite.m_nStartOffset) << c.first << ".." << c.last;
        EXPECT_EQ(c.end, hilite.m_nEndOffset) << c.first << ".." << c.last;
    }
    CQelPHiliteMarker hilite;
    hilite.m_nStartOffset = 10;
    hilite.m_nEndOffset = 20;
    EXPECT_EQ(2, hilite.IsInOffsetRange(15, 30));
    EXPECT_FALSE(hilite.IsInLineRange(0, 1000));
}

TEST(OutlineNodes, TextDeletionAndInsertionKeepTheBlockAndItsPrefix) {
    // The block covers 100 to 200 with a prefix of 10 (from 90).
    const struct {
        bool insert;
        int a, b;
        int start, end, prefix;
    } cases[] = {
        {false, 300, 310, 100, 200, 10},  // after the block
        {false, 20, 30, 90, 190, 10},     // before the prefix: the block moves
        {false, 80, 95, 85, 185, 5},      // ends inside the prefix
        {false, 92, 95, 97, 197, 7},      // inside the prefix
        {false, 150, 160, 100, 190, 10},  // inside the block
        {false, 150, 250, 100, 149, 10},  // the tail
        {false, 100, 150, 100, 150, 10},  // the head
        {true, 95, 5, 105, 205, 15},      // inserted inside the prefix
        {true, 50, 5, 105, 205, 10},      // inserted before the prefix
        {true, 150, 5, 100, 205, 10},     // inserted inside the block
        {true, 250, 5, 100, 200, 10},     // after the block
    };
    for (const auto& c : cases) {
        CQelPOutlineNode node;
        node.m_nStart = 100;
        node.m_nEnd = 200;
        node.m_nPrefixLength = 10;
        if (c.insert)
            node.OnInsertText(c.a, c.b);
        else
            node.OnDeleteText(c.a, c.b);
        EXPECT_EQ(c.start, node.m_nStart) << (c.insert ? "insert " : "delete ") << c.a << "," << c.b;
        EXPECT_EQ(c.end, node.m_nEnd) << (c.insert ? "insert " : "delete ") << c.a << "," << c.b;
        EXPECT_EQ(c.prefix, node.m_nPrefixLength) << (c.insert ? "insert " : "delete ") << c.a << "," << c.b;
    }
}

TEST(OutlineNodes, ANodeMadeByAddBlockIsAFreshCopy) {
    CQelPOutlineNode root;
    CQelPOutlineOwner owner;
    root.m_pOwner = &owner;
    CQelPOutlineBaseNode src = Block(10, 20);
    src.m_rectButton.SetRect(1, 1, 5, 5);
    src.m_dwData = 99;
    src.m_nBlockType = 3;
    QelP_EDIT_OUTLINE_CHANGES changes;
    CQelPOutlineNode* pNode = root.AddBlock(&src, changes);
    ASSERT_NE(nullptr, pNode);
    EXPECT_TRUE(pNode->m_rectButton.IsRectEmpty());
    EXPECT_EQ(0u, pNode->m_dwData);
    EXPECT_EQ(3, pNode->m_nBlockType);
    EXPECT_EQ(&root, pNode->m_pParent);
    EXPECT_EQ(&owner, pNode->m_pOwner);
    EXPECT_TRUE(owner.m_bOutlineChanged);
    EXPECT_EQ(1, changes.m_lstAdded.GetCount());
    EXPECT_EQ(pNode, changes.m_lstAdded.GetHead());
}

TEST(OutlineNodes, ABlockAroundTwoBlocksAdoptsThem) {
    CQelPOutlineNode root;
    QelP_EDIT_OUTLINE_CHANGES first;
    CQelPOutlineBaseNode b1 = Block(10, 20), b2 = Block(30, 40), b3 = Block(60, 70);
    CQelPOutlineNode* p1 = root.AddBlock(&b1, first);
    CQelPOutlineNode* p3 = root.AddBlock(&b3, first);
    CQelPOutlineNode* p2 = root.AddBlock(&b2, first);
    ASSERT_EQ(3, root.m_lstChildren.GetCount());
    EXPECT_EQ(p2, Child(root, 1)) << "children are kept in order of Start";

    QelP_EDIT_OUTLINE_CHANGES changes;
    CQelPOutlineBaseNode outer = Block(5, 45);
    CQelPOutlineNode* pOuter = root.AddBlock(&outer, changes);
    ASSERT_EQ(2, root.m_lstChildren.GetCount());
    EXPECT_EQ(pOuter, Child(root, 0));
    EXPECT_EQ(p3, Child(root, 1));
    ASSERT_EQ(2, pOuter->m_lstChildren.GetCount());
    EXPECT_EQ(p1, Child(*pOuter, 0));
    EXPECT_EQ(p2, Child(*pOuter, 1));
    EXPECT_EQ(pOuter, p1->m_pParent);
    EXPECT_EQ(pOuter, p2->m_pParent);
    ASSERT_EQ(1, changes.m_lstAdded.GetCount());
    EXPECT_EQ(pOuter, changes.m_lstAdded.GetHead());
    EXPECT_TRUE(changes.m_lstRemoved.IsEmpty());

    QelP_EDIT_OUTLINE_CHANGES inner;
    CQelPOutlineBaseNode nested = Block(12, 14);
    CQelPOutlineNode* pNested = root.AddBlock(&nested, inner);
    EXPECT_EQ(p1, pNested->m_pParent) << "a block inside a block goes into it";
    EXPECT_EQ(1, inner.m_lstAdded.GetCount());
}

TEST(OutlineNodes, APartialOverlapRemovesTheOldBlockAndReinsertsItsChildren) {
    CQelPOutlineNode root;
    QelP_EDIT_OUTLINE_CHANGES setup;
    CQelPOutlineBaseNode old = Block(10, 50), kid = Block(20, 25);
    CQelPOutlineNode* pOld = root.AddBlock(&old, setup);
    CQelPOutlineNode* pKid = root.AddBlock(&kid, setup);
    ASSERT_EQ(pOld, pKid->m_pParent);

    QelP_EDIT_OUTLINE_CHANGES changes;
    changes.m_bDeleteRemoved = TRUE;
    CQelPOutlineBaseNode over = Block(40, 80);
    CQelPOutlineNode* pOver = root.AddBlock(&over, changes);
    ASSERT_EQ(1, changes.m_lstRemoved.GetCount());
    EXPECT_EQ(pOld, changes.m_lstRemoved.GetHead());
    EXPECT_EQ(nullptr, pOld->m_pParent);
    EXPECT_TRUE(pOld->m_lstChildren.IsEmpty());
    ASSERT_EQ(2, root.m_lstChildren.GetCount());
    EXPECT_EQ(pKid, Child(root, 0));
    EXPECT_EQ(pOver, Child(root, 1));
    EXPECT_EQ(&root, pKid->m_pParent);
}

TEST(OutlineNodes, RemoveNodeWithANullPositionDoesNothing) {
    CQelPOutlineNode root;
    QelP_EDIT_OUTLINE_CHANGES changes;
    EXPECT_EQ(nullptr, root.RemoveNode(NULL, changes, FALSE));
    EXPECT_TRUE(changes.m_lstRemoved.IsEmpty());
}

TEST(OutlineNodes, SetCollapsedNeedsTheCollapsibleFlag) {
    CQelPOutlineOwner owner;
    CQelPOutlineNode node;
    node.m_pOwner = &owner;
    node.m_dwFlags = 0;
    node.SetCollapsed(TRUE);
    EXPECT_FALSE(node.m_bCollapsed);
    EXPECT_FALSE(owner.m_bOutlineChanged);
    node.m_dwFlags = QelOutlineFlag_Collapsible;
    node.SetCollapsed(TRUE);
    EXPECT_TRUE(node.m_bCollapsed);
    EXPECT_TRUE(owner.m_bOutlineChanged);
}

TEST(OutlineNodes, AChangeRecordDeletesItsNodesByItsFlags) {
    for (int flags = 0; flags < 4; flags++) {
        int before = CountedNode::live;
        CountedNode* pAdded = new CountedNode;
        CountedNode* pRemoved = new CountedNode;
        {
            QelP_EDIT_OUTLINE_CHANGES changes;
            changes.m_bDeleteAdded = (flags & 1) != 0;
            changes.m_bDeleteRemoved = (flags & 2) != 0;
            changes.m_lstAdded.AddTail(pAdded);
            changes.m_lstRemoved.AddTail(pRemoved);
        }
        EXPECT_EQ(before + ((flags & 1) ? 0 : 1) + ((flags & 2) ? 0 : 1), CountedNode::live) << flags;
        if (!(flags & 1)) delete pAdded;
        if (!(flags & 2)) delete pRemoved;
        EXPECT_EQ(before, CountedNode::live);
    }
}

TEST(OutlineNodes, ATreeRoundTripsWithItsParentLinks) {
    CQelPOutlineNode root;
    QelP_EDIT_OUTLINE_CHANGES changes;
    CQelPOutlineBaseNode a = Block(0, 100), b = Block(10, 20), c = Block(200, 300);
    a.m_strReplacement = L"区块";
    root.AddBlock(&a, changes);
    root.AddBlock(&b, changes);
    root.AddBlock(&c, changes);
    std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { ar << &root; });
    CObject* pObject = nullptr;
    LoadBytes(bytes, [&](CArchive& ar) { ar >> pObject; });
    ASSERT_NE(nullptr, pObject);
    ASSERT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CQelPOutlineNode)));
    CQelPOutlineNode* pRoot = static_cast<CQelPOutlineNode*>(pObject);
    ASSERT_EQ(2, pRoot->m_lstChildren.GetCount());
    CQelPOutlineNode* pA = Child(*pRoot, 0);
    EXPECT_EQ(L"区块", pA->m_strReplacement);
    EXPECT_EQ(pRoot, pA->m_pParent);
    EXPECT_EQ(pRoot, Child(*pRoot, 1)->m_pParent);
    EXPECT_EQ(300, Child(*pRoot, 1)->m_nEnd);
    ASSERT_EQ(1, pA->m_lstChildren.GetCount());
    EXPECT_EQ(pA, Child(*pA, 0)->m_pParent);
    EXPECT_EQ(10, Child(*pA, 0)->m_nStart);
    EXPECT_EQ(nullptr, pRoot->m_pParent);
    delete pObject;
}

TEST(OutlineNodes, ATruncatedArchiveRaisesAnArchiveExceptionAndLeaksNothing) {
    CountedNode root;
    CountedNode* pKid = new CountedNode;
    pKid->m_nStart = 1;
    pKid->m_nEnd = 2;
    pKid->m_pParent = &root;
    root.m_lstChildren.AddTail(pKid);
    CountedNode* pGrandKid = new CountedNode;
    pGrandKid->m_pParent = pKid;
    pKid->m_lstChildren.AddTail(pGrandKid);
    std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { ar << static_cast<CObject*>(&root); });
    int before = CountedNode::live;
    // Every cut inside the object's data ends the load early.
    for (size_t cut = 1; cut < bytes.size(); cut += 3) {
        std::vector<BYTE> part(bytes.begin(), bytes.begin() + cut);
        bool raised = false;
        try {
            LoadBytes(part, [](CArchive& ar) {
                CObject* pObject = nullptr;
                ar >> pObject;
                delete pObject;
            });
        } catch (CArchiveException* e) {
            raised = true;
            e->Delete();
        }
        EXPECT_TRUE(raised) << "cut at " << cut;
        EXPECT_EQ(before, CountedNode::live) << "cut at " << cut;
    }
}

TEST(OutlineNodes, AChildThatIsNotANodeIsRejected) {
    CQelPOutlineNode root;
    CQelPEditMarker* pMarker = new CQelPEditMarker;
    root.m_lstChildren.AddTail(pMarker);
    std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { ar << &root; });
    root.m_lstChildren.RemoveAll();
    delete pMarker;
    bool raised = false;
    try {
        LoadBytes(bytes, [](CArchive& ar) {
            CObject* pObject = nullptr;
            ar >> pObject;
            delete pObject;
        });
    } catch (CArchiveException* e) {
        raised = e->m_cause == CArchiveException::badClass;
        e->Delete();
    }
    EXPECT_TRUE(raised);
}

// A block that partly overlaps an old block and encloses the old block's child:
// the child, re-inserted into the parent by the removal, moves into the new
// block and is no longer listed as added; only the new block is.
TEST(OutlineNodes, AChildReinsertedAndThenEnclosedIsNotListedAsAdded) {
    CQelPOutlineNode root;
    QelP_EDIT_OUTLINE_CHANGES setup;
    CQelPOutlineBaseNode old = Block(10, 50), kid = Block(20, 25);
    CQelPOutlineNode* pOld = root.AddBlock(&old, setup);
    CQelPOutlineNode* pKid = root.AddBlock(&kid, setup);
    ASSERT_EQ(pOld, pKid->m_pParent);

    QelP_EDIT_OUTLINE_CHANGES changes;
    changes.m_bDeleteRemoved = TRUE;
    CQelPOutlineBaseNode over = Block(15, 80);
    CQelPOutlineNode* pOver = root.AddBlock(&over, changes);
    ASSERT_EQ(1, root.m_lstChildren.GetCount());
    EXPECT_EQ(pOver, Child(root, 0));
    ASSERT_EQ(1, pOver->m_lstChildren.GetCount());
    EXPECT_EQ(pKid, Child(*pOver, 0));
    EXPECT_EQ(pOver, pKid->m_pParent);
    ASSERT_EQ(1, changes.m_lstAdded.GetCount());
    EXPECT_EQ(pOver, changes.m_lstAdded.GetHead());
    ASSERT_EQ(1, changes.m_lstRemoved.GetCount());
    EXPECT_EQ(pOld, changes.m_lstRemoved.GetHead());
}
