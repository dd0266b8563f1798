// CObject and run-time classes: class tests, creation by class and by name,
// and registration of serial classes before main.
#include <afx.h>

#include <gtest/gtest.h>

namespace {

class CShape : public CObject {
    DECLARE_DYNAMIC(CShape)
};
IMPLEMENT_DYNAMIC(CShape, CObject)

class CCircle : public CShape {
    DECLARE_DYNCREATE(CCircle)
};
IMPLEMENT_DYNCREATE(CCircle, CShape)

class CSquare : public CShape {
    DECLARE_SERIAL(CSquare)
public:
    int m_side = 7;
};
IMPLEMENT_SERIAL(CSquare, CShape, 3)

class CFailing : public CObject {
    DECLARE_DYNCREATE(CFailing)
public:
    CFailing() { AfxThrowResourceException(); }
};
IMPLEMENT_DYNCREATE(CFailing, CObject)

// Static initialisers that run before main look classes up by name, whatever
// the order of the initialisers of this file and of the library: this file's
// serial class (registered by IMPLEMENT_SERIAL above) and one of the library.
CRuntimeClass* const g_squareBeforeMain = CRuntimeClass::FromName("CSquare");
CRuntimeClass* const g_stringListBeforeMain = CRuntimeClass::FromName("CStringList");

TEST(CRuntimeClass, ClassTests) {
    CCircle circle;
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(circle.IsKindOf(RUNTIME_CLASS(CSquare)));
    EXPECT_EQ(RUNTIME_CLASS(CCircle), circle.GetRuntimeClass());
    EXPECT_STREQ("CCircle", circle.GetRuntimeClass()->m_lpszClassName);
    EXPECT_TRUE(RUNTIME_CLASS(CSquare)->IsDerivedFrom(RUNTIME_CLASS(CShape)));
    EXPECT_FALSE(RUNTIME_CLASS(CShape)->IsDerivedFrom(RUNTIME_CLASS(CSquare)));
    EXPECT_EQ(RUNTIME_CLASS(CShape), RUNTIME_CLASS(CCircle)->m_pBaseClass);
    EXPECT_FALSE(circle.IsSerializable());
    CSquare square;
    EXPECT_TRUE(square.IsSerializable());
    EXPECT_EQ(3u, RUNTIME_CLASS(CSquare)->m_wSchema);
}

TEST(CRuntimeClass, CreateObjectByClass) {
    CObject* p = RUNTIME_CLASS(CCircle)->CreateObject();
    ASSERT_NE(nullptr, p);
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CCircle)));
    delete p;
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CShape)->CreateObject());    // not creatable
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CFailing)->CreateObject());  // constructor raised
}

TEST(CRuntimeClass, SerialClassesAreRegisteredBeforeMain) {
    EXPECT_EQ(RUNTIME_CLASS(CSquare), g_squareBeforeMain);
    EXPECT_EQ(RUNTIME_CLASS(CStringList), g_stringListBeforeMain);
}

TEST(CRuntimeClass, FromNameFindsSerialClasses) {
    EXPECT_EQ(RUNTIME_CLASS(CSquare), CRuntimeClass::FromName("CSquare"));
    EXPECT_EQ(RUNTIME_CLASS(CSquare), CRuntimeClass::FromName(L"CSquare"));
    EXPECT_EQ(RUNTIME_CLASS(CStringList), CRuntimeClass::FromName("CStringList"));
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("CNoSuchClass"));
    EXPECT_EQ(nullptr, CRuntimeClass::FromName(L"CSquare\x4E2D"));
    CObject* p = CRuntimeClass::CreateObject(L"CSquare");
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(7, static_cast<CSquare*>(p)->m_side);
    delete p;
    // Registering twice keeps one entry.
    AfxClassInit(RUNTIME_CLASS(CSquare));
    int seen = 0;
    for (CRuntimeClass* c = AfxGetFirstRuntimeClass(); c; c = c->m_pNextClass)
        if (c == RUNTIME_CLASS(CSquare)) ++seen;
    EXPECT_EQ(1, seen);
}

}  // namespace
