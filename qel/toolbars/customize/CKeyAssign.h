// CKeyAssign: the keyboard page's capture field. The keys pressed in it build
// one accelerator entry (modifiers plus one key), shown as its text; setting
// the text raises EN_UPDATE, which the page answers.
//
// States: empty (the modifier bits follow the keys held down), complete (a key
// and its modifiers fixed: key-ups and auto-repeats change nothing, a fresh
// key-down starts over) and not ready (after the field took the focus from the
// keyboard, until the first key that is not a modifier, which is swallowed:
// that drops the key-up of the Tab that moved the focus here). Tab and Esc
// without modifiers are never captured; Tab still moves the focus.
#pragma once
#include "CQelPEdit.h"
#include "CQelPKeyHelper.h"

class CKeyAssign : public CQelPEdit {
public:
    CKeyAssign();
    ~CKeyAssign() override;

    void ResetKey();
    void SetAccelFlag(BYTE bFlag, BOOL bOn);
    BOOL IsKeyDefined() const { return m_bIsDefined; }
    ACCEL const* GetAccel() const { return &m_Accel; }
    ACCEL* GetAccel() { return &m_Accel; }
    BOOL IsReady() const { return m_bIsFocused; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // A key down or up: modifiers change their bits; another key arms a
    // field that is not ready (FALSE: swallow, nothing else), else becomes
    // the key, and on a key-down completes the combination.
    BOOL ProcessKey(UINT uiVirtKey, BOOL bDown);
    // Shows the combination; Tab and Esc alone are let go (Tab to the
    // dialog, Esc swallowed). TRUE when the message is consumed.
    BOOL UpdateText(MSG* pMsg);

    afx_msg void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()

    BOOL m_bIsDefined;        // a complete combination has been captured
    ACCEL m_Accel;            // the combination being built; cmd is the page's
    CQelPKeyHelper m_Helper;  // formats m_Accel
    BOOL m_bIsFocused;        // the field takes key strokes
};
