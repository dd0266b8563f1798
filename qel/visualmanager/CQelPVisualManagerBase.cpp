// CQelPVisualManager: the base answers of the operations whose drawing areas
// are not yet built (rows marked STUB in QelVisualManagerSlots.h). Each gives
// the least answer of its kind: nothing drawn, FALSE ("drew nothing, draw your
// own fallback"), -1 for colours ("use your default"), 0 or an empty size for
// metrics, or the constant the base look answers. Rows turn BUILT as their
// areas get their own sources.
#include "CQelPVisualManager.h"

#define QELP_VM_BODY_STUB(result, name, params, base) \
    result CQelPVisualManager::name params { return base; }
#define QELP_VM_BODY_BUILT(result, name, params, base)
#define QELP_VM_DEFINE_BASE(n, result, name, params, body, base) QELP_VM_BODY_##body(result, name, params, base)

QELP_VM_SLOTS(QELP_VM_DEFINE_BASE)
