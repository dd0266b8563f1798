// CQelPGraphicsResource: the base of every device-independent drawing resource
// (brushes, text formats, stroke styles, images, geometries).
//
// A resource is a description that a graphics manager turns into a device
// object the first time it draws with it. Life cycle:
//   never realised: manager null;
//   realised:       handle set, manager set, listed in the manager's resource
//                   list unless notListed;
//   released:       handle null, manager still naming the last manager that
//                   realised it, in no list.
// Any change a realised device object cannot follow releases it (the setters
// of the derived classes), so the next draw realises it again. Destroying the
// resource releases it through its manager and takes it off the list, so a
// manager never keeps a dangling entry; destroying the manager releases every
// listed resource and leaves them naming no manager. A released resource that
// still names a manager which has since been destroyed finds it gone (the
// managers keep a register of live instances) and forgets it instead of
// calling into freed memory.
#pragma once
#include <afx.h>

class CQelPGraphicsManager;

class CQelPGraphicsResource : public CObject {
    DECLARE_DYNAMIC(CQelPGraphicsResource)

public:
    CQelPGraphicsResource() : handle(NULL), manager(NULL), handle2(NULL), handle3(NULL), notListed(FALSE) {}
    // A copy describes the same thing but is not realised.
    CQelPGraphicsResource(const CQelPGraphicsResource& other)
        : CObject(), handle(NULL), manager(NULL), handle2(NULL), handle3(NULL), notListed(other.notListed) {}
    virtual ~CQelPGraphicsResource() {}

    // TRUE while nothing is realised.
    virtual BOOL IsNull() const { return handle == NULL; }
    // Releases the realised object through the manager (nothing without one);
    // with bDetach the resource is first taken off the manager's list.
    virtual void Destroy(BOOL bDetach = TRUE) { (void)bDetach; }

    LPVOID GetHandle() const { return handle; }
    LPVOID GetHandle2() const { return handle2; }
    LPVOID GetHandle3() const { return handle3; }
    CQelPGraphicsManager* GetManager() const { return manager; }
    BOOL IsNotListed() const { return notListed; }
    void SetNotListed(BOOL b) { notListed = b; }

protected:
    // Releases the realised object and keeps naming the manager that realised
    // it, so that the resource stays tied to that manager while unrealised.
    void ReleaseKeepManager();
    // The manager Destroy must call, after taking the resource off its list
    // when bDetach is set; NULL (and the resource cleared) when there is none
    // or it no longer exists.
    CQelPGraphicsManager* BeginDestroy(BOOL bDetach);

    friend class CQelPGraphicsManager;

    LPVOID handle;                  // primary device object, NULL when not realised
    CQelPGraphicsManager* manager;  // manager that realised it (last), NULL when never
    LPVOID handle2;                 // further device objects of back ends that need them
    LPVOID handle3;
    BOOL notListed;  // never entered into a manager's resource list
};
