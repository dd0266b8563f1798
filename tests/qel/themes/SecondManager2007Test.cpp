// An Office 2007 look object that is not the active look, set up while a
// 2007 look is active and no style module is stored: finding the style runs
// the active look's set-up, and the object still reads the style itself.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPVisualManager.h"
#include "CQelPVisualManager2007.h"
#include "CQelPVisualManager2010.h"
#include "QelGlobalData.h"

namespace second_manager_2007 {

// Puts the active look class and the 2007 style selection back as they were,
// and the display record's colours as the system has them.
struct SecondManagerLookScope {
    CRuntimeClass* pClass = g_pVisualManagerClass;
    ~SecondManagerLookScope() {
        CQelPVisualManager2010::ReleaseStyleResources();
        CQelPVisualManager::SetDefaultManager(pClass);
        g_QelGlobalData.RefreshSystemColors();
    }
};

TEST(SecondManager2007, ALookThatIsNotTheActiveOneLoadsItsStyle) {
    SecondManagerLookScope scope;
    CQelPVisualManager2007::ReleaseStyleResources();
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2007));
    CQelPVisualManager2007* pActive = DYNAMIC_DOWNCAST(CQelPVisualManager2007, CQelPVisualManager::GetInstance());
    ASSERT_NE(nullptr, pActive);
    ASSERT_TRUE(pActive->IsStyleLoaded());

    // No style module stored: the set-up looks the style up in the module.
    CQelPVisualManager2007::ReleaseStyleResources();
    CQelPVisualManager2007 other;
    other.OnUpdateSystemColors();
    EXPECT_TRUE(other.IsStyleLoaded());
    EXPECT_TRUE(pActive->IsStyleLoaded());
    EXPECT_EQ(pActive, CQelPVisualManager::GetInstance());
}

// The same for the Office 2010 look.
TEST(SecondManager2007, AnOffice2010LookThatIsNotTheActiveOneLoadsItsStyle) {
    SecondManagerLookScope scope;
    CQelPVisualManager2010::ReleaseStyleResources();
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2010));
    CQelPVisualManager2010* pActive = DYNAMIC_DOWNCAST(CQelPVisualManager2010, CQelPVisualManager::GetInstance());
    ASSERT_NE(nullptr, pActive);
    ASSERT_TRUE(pActive->IsStyleLoaded());

    CQelPVisualManager2010::ReleaseStyleResources();
    CQelPVisualManager2010 other;
    other.OnUpdateSystemColors();
    EXPECT_TRUE(other.IsStyleLoaded());
    EXPECT_TRUE(pActive->IsStyleLoaded());
    EXPECT_EQ(pActive, CQelPVisualManager::GetInstance());
}

}  // namespace second_manager_2007
