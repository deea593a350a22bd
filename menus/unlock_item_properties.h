#pragma once
// What the unlock panel and the unlock-all offer read of a lockable item.

#include "menus/unlock_type_data_keys.h"

class IPropertyIsunlcok {
public:
    virtual ~IPropertyIsunlcok() = default;
    virtual bool isunlcok() const = 0;
    // True unlocks the item and stores it.
    virtual void SetIsunlcok(bool value) = 0;
};

class IPropertyUnlockType {
public:
    virtual ~IPropertyUnlockType() = default;
    virtual UnlockTypeDataKeys unlockType() const = 0;
};

class IPropertyMoney {
public:
    virtual ~IPropertyMoney() = default;
    virtual int money() const = 0;
};
