// Cast and CastChecked: class tests through the object system.
#pragma once

#include "UObject/Class.h"

namespace ECastCheckedType
{
enum Type
{
    NullAllowed,
    NullChecked
};
}

// Reports the fatal error "Cast of %s to %s failed".
[[noreturn]] void CastLogError(const TCHAR* FromType, const TCHAR* ToType);

// The object as a To when its class is To or derives from it, else null.
template <class To, class From>
To* Cast(From* Src)
{
    return Src && Src->IsA(To::StaticClass()) ? static_cast<To*>(Src) : nullptr;
}
template <class To, class From>
const To* Cast(const From* Src)
{
    return Src && Src->IsA(To::StaticClass()) ? static_cast<const To*>(Src) : nullptr;
}

// As Cast, but an object of another class is a fatal error; so is null unless NullAllowed.
template <class To, class From>
To* CastChecked(From* Src, ECastCheckedType::Type CheckType = ECastCheckedType::NullChecked)
{
    if (Src)
    {
        if (!Src->IsA(To::StaticClass()))
        {
            CastLogError(*Src->GetFullName(), *To::StaticClass()->GetName());
        }
    }
    else if (CheckType == ECastCheckedType::NullChecked)
    {
        CastLogError(TEXT("nullptr"), *To::StaticClass()->GetName());
    }
    return static_cast<To*>(Src);
}
