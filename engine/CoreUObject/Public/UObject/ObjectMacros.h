// Flags of objects, classes, structs, functions and properties, and the declaration macros of reflected classes.
#pragma once

#include "HAL/Platform.h"

class UObject;
class UClass;
struct FFrame;

// ----------------------------------------------------------------------------------------------------------------
// Object flags

enum EObjectFlags : uint32
{
    RF_NoFlags = 0x00000000,
    RF_Public = 0x00000001,             // visible outside its package
    RF_Standalone = 0x00000002,         // kept even when nothing refers to it
    RF_Native = 0x00000004,             // made by native code
    RF_Transactional = 0x00000008,
    RF_ClassDefaultObject = 0x00000010, // the default object of its class
    RF_ArchetypeObject = 0x00000020,    // a template for other objects (a default subobject of a default object)
    RF_Transient = 0x00000040,          // never saved
    RF_RootSet = 0x00000080,            // never collected
    RF_Unreachable = 0x00000100,        // chosen for freeing by the running garbage collection
    RF_DefaultSubObject = 0x00040000,   // made by its outer's constructor through CreateDefaultSubobject
    RF_BeginDestroyed = 0x00008000,     // being destroyed by the garbage collector
    RF_PendingKill = 0x20000000,        // destroyed: freed at the next garbage collection
    RF_AllFlags = 0xFFFFFFFF,
};

constexpr EObjectFlags operator|(EObjectFlags A, EObjectFlags B)
{
    return static_cast<EObjectFlags>(static_cast<uint32>(A) | static_cast<uint32>(B));
}
constexpr EObjectFlags operator&(EObjectFlags A, EObjectFlags B)
{
    return static_cast<EObjectFlags>(static_cast<uint32>(A) & static_cast<uint32>(B));
}
constexpr EObjectFlags operator~(EObjectFlags A)
{
    return static_cast<EObjectFlags>(~static_cast<uint32>(A));
}
inline EObjectFlags& operator|=(EObjectFlags& A, EObjectFlags B)
{
    return A = A | B;
}
inline EObjectFlags& operator&=(EObjectFlags& A, EObjectFlags B)
{
    return A = A & B;
}

// ----------------------------------------------------------------------------------------------------------------
// Class flags

enum EClassFlags : uint32
{
    CLASS_None = 0x00000000,
    CLASS_Abstract = 0x00000001,
    CLASS_Config = 0x00000004,              // objects load configuration values
    CLASS_Transient = 0x00000008,           // objects are never saved
    CLASS_Native = 0x00000080,              // defined by native code
    CLASS_NotPlaceable = 0x00000200,        // objects are not placed in a level
    CLASS_CompiledFromBlueprint = 0x00040000, // made from a content blueprint
    CLASS_HasInstancedReference = 0x00800000, // holds instanced (component) references
    CLASS_Intrinsic = 0x10000000,           // defined by the executable's code, never loaded from a package
    CLASS_Constructed = 0x20000000,         // reflection data built
};

// Flags that a class derived from content inherits from its parent class.
constexpr uint32 CLASS_Inherit = CLASS_Transient | CLASS_Config | CLASS_NotPlaceable | CLASS_HasInstancedReference;

enum EClassCastFlags : uint64
{
    CASTCLASS_None = 0,
};

// ----------------------------------------------------------------------------------------------------------------
// Property flags

enum EPropertyFlags : uint64
{
    CPF_None = 0,
    CPF_Edit = 0x0000000000000001,
    CPF_ConstParm = 0x0000000000000002,
    CPF_BlueprintVisible = 0x0000000000000004,
    CPF_ExportObject = 0x0000000000000008,
    CPF_BlueprintReadOnly = 0x0000000000000010,
    CPF_Net = 0x0000000000000020,
    CPF_EditFixedSize = 0x0000000000000040,
    CPF_Parm = 0x0000000000000080,
    CPF_OutParm = 0x0000000000000100,
    CPF_ZeroConstructor = 0x0000000000000200,
    CPF_ReturnParm = 0x0000000000000400,
    CPF_DisableEditOnTemplate = 0x0000000000000800,
    // A reference that the engine keeps in step with the object it names (a list of an actor's components, a
    // component's attachment parent and children): whenever it names an object, that object's outer chain holds
    // the holder, or the object names the holder by a reflected reference of its own, or it is one the object names
    // among its reference holders (UObject::GetReferenceHolders). So the garbage collector clears it in the
    // holders of the objects it frees instead of reading it in every object.
    CPF_KeptReference = 0x0000000000001000,
    CPF_Transient = 0x0000000000002000,
    CPF_Config = 0x0000000000004000,
    CPF_DisableEditOnInstance = 0x0000000000010000,
    CPF_EditConst = 0x0000000000020000,
    CPF_GlobalConfig = 0x0000000000040000,
    CPF_InstancedReference = 0x0000000000080000,
    CPF_DuplicateTransient = 0x0000000000200000,
    CPF_SubobjectReference = 0x0000000000400000,
    CPF_SaveGame = 0x0000000001000000,
    CPF_NoClear = 0x0000000002000000,
    CPF_ReferenceParm = 0x0000000008000000,
    CPF_BlueprintAssignable = 0x0000000010000000,
    CPF_Deprecated = 0x0000000020000000,
    CPF_IsPlainOldData = 0x0000000040000000,
    CPF_RepSkip = 0x0000000080000000,
    CPF_RepNotify = 0x0000000100000000,
    CPF_Interp = 0x0000000200000000,
    CPF_NonTransactional = 0x0000000400000000,
    CPF_EditorOnly = 0x0000000800000000,
    CPF_NoDestructor = 0x0000001000000000,
};

// ----------------------------------------------------------------------------------------------------------------
// Function flags

enum EFunctionFlags : uint32
{
    FUNC_None = 0x00000000,
    FUNC_Final = 0x00000001,
    FUNC_Native = 0x00000400,
    FUNC_Event = 0x00000800,
    FUNC_Static = 0x00002000,
    FUNC_MulticastDelegate = 0x00010000,
    FUNC_Public = 0x00020000,
    FUNC_Private = 0x00040000,
    FUNC_Protected = 0x00080000,
    FUNC_Delegate = 0x00100000,
    FUNC_HasOutParms = 0x00400000,
    FUNC_HasDefaults = 0x00800000,
    FUNC_BlueprintCallable = 0x04000000,
    FUNC_BlueprintEvent = 0x08000000,
    FUNC_BlueprintPure = 0x10000000,
    FUNC_Const = 0x40000000,
};

// ----------------------------------------------------------------------------------------------------------------
// Struct flags

enum EStructFlags : uint32
{
    STRUCT_NoFlags = 0x00000000,
    STRUCT_Native = 0x00000001,
    STRUCT_AddStructReferencedObjects = 0x00000040,
    STRUCT_NetSerializeNative = 0x00000400,
    STRUCT_SerializeNative = 0x00000800,
    STRUCT_CopyNative = 0x00001000,
    STRUCT_IsPlainOldData = 0x00002000,
    STRUCT_NoDestructor = 0x00004000,
    STRUCT_ZeroConstructor = 0x00008000,
    STRUCT_ExportTextItemNative = 0x00010000,
    STRUCT_ImportTextItemNative = 0x00020000,
    STRUCT_PostSerializeNative = 0x00040000,
    STRUCT_SerializeFromMismatchedTag = 0x00080000,
    STRUCT_NetDeltaSerializeNative = 0x00100000,
    STRUCT_IdenticalNative = 0x00000002,
};

// ----------------------------------------------------------------------------------------------------------------
// Package flags

enum EPackageFlags : uint32
{
    PKG_None = 0x00000000,
    PKG_CompiledIn = 0x00000010, // holds compiled-in (native) types
};

// ----------------------------------------------------------------------------------------------------------------
// Constructor tags

enum ECppProperty
{
    EC_CppProperty
};
enum EStaticConstructor
{
    EC_StaticConstructor
};
enum EInternal
{
    EC_InternalUseOnlyConstructor
};

// ----------------------------------------------------------------------------------------------------------------
// Native functions: every reflected native function and every script byte code is run through a member of this
// type, called on the context object with the script frame and the address where a result goes.

#define RESULT_PARAM Z_Param__Result
#define RESULT_DECL void* const RESULT_PARAM
typedef void (UObject::*Native)(FFrame& TheStack, RESULT_DECL);
#define DECLARE_FUNCTION(func) void func(FFrame& Stack, RESULT_DECL)

// ----------------------------------------------------------------------------------------------------------------
// Markers read by people (and by the header tool that this project does not have); they expand to nothing.

#define UCLASS(...)
#define USTRUCT(...)
#define UENUM(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UMETA(...)
#define UINTERFACE(...)

// The bodies of reflected classes and structs: each expands to the macro that the type's generated header defines
// for it. A generated header names itself in CURRENT_FILE_ID and is the last header its type's header includes,
// so the body of the type that follows it is that header's.
#define BODY_MACRO_COMBINE_INNER(A, B) A##B
#define BODY_MACRO_COMBINE(A, B) BODY_MACRO_COMBINE_INNER(A, B)
#define GENERATED_UCLASS_BODY() BODY_MACRO_COMBINE(CURRENT_FILE_ID, _GENERATED_UCLASS_BODY)
#define GENERATED_USTRUCT_BODY() BODY_MACRO_COMBINE(CURRENT_FILE_ID, _GENERATED_USTRUCT_BODY)

// ----------------------------------------------------------------------------------------------------------------
// Class declaration. DECLARE_CLASS gives a reflected class its accessor, its super class and its allocation
// operators; the class's source implements GetPrivateStaticClass (IMPLEMENT_CLASS for engine classes).

#define DECLARE_CLASS(TClass, TSuperClass, TStaticFlags, TStaticCastFlags, TPackage, TRequiredAPI)                    \
private:                                                                                                               \
    TClass& operator=(TClass&&) = delete;                                                                              \
    TClass& operator=(const TClass&) = delete;                                                                         \
    TRequiredAPI static UClass* GetPrivateStaticClass(const TCHAR* Package);                                           \
                                                                                                                       \
public:                                                                                                                \
    static constexpr uint32 StaticClassFlags = static_cast<uint32>(TStaticFlags);                                      \
    typedef TSuperClass Super;                                                                                         \
    typedef TClass ThisClass;                                                                                          \
    static constexpr uint64 StaticClassCastFlags() { return static_cast<uint64>(TStaticCastFlags); }                   \
    static const TCHAR* StaticPackage() { return TEXT("/Script/" #TPackage); }                                        \
    inline static UClass* StaticClass() { return GetPrivateStaticClass(StaticPackage()); }                            \
    inline void* operator new(const size_t InSize, EInternal* InMem) { return static_cast<void*>(InMem); }            \
    inline void* operator new(const size_t InSize, void* InMem) { return InMem; }                                     \
    inline void operator delete(void*) {}                                                                              \
    inline void operator delete(void*, EInternal*) {}                                                                  \
    inline void operator delete(void*, void*) {}

#define DECLARE_WITHIN(TWithinClass) typedef TWithinClass WithinClass;

// The default constructor that the class constructor of a class object runs: constructs the class on the memory
// that the initializer carries, by the class's constructor taking that initializer.
#define DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(TClass)                                                    \
    static void __DefaultConstructor(const FObjectInitializer& X)                                                      \
    {                                                                                                                  \
        if (X.GetObj())                                                                                                \
        {                                                                                                              \
            new (reinterpret_cast<EInternal*>(X.GetObj())) TClass(X);                                                  \
        }                                                                                                              \
    }
