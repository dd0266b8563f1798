// Base of the console's INI readers (the update description reader derives
// from it): only a virtual destructor, so readers can be owned through it.
#pragma once

class CDealIni {
public:
    virtual ~CDealIni() = default;
};
