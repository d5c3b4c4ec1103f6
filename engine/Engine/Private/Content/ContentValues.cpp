/*
 * Turns JSON objects into checked property values and writes them into reflected objects, in two
 * stages. Compiling walks the JSON beside the properties of a class or struct, converts each value
 * into an entry, and stops at the first mismatch with a message that gives the file and the path.
 * Applying then walks the finished entries and writes to memory; it can report no error, so it
 * relies on compiling having checked the values and on a container of the same type. JSON text
 * goes through size, nesting and number checks before the parser reads it.
 */
#include "Content/ContentValues.h"

#include "Content/ContentLoader.h"
#include "Engine/EngineReflection.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

// One compiled value in one of three forms: Bytes for a plain value, Fields when bIsStruct is set,
// Elements when bIsArray is set. ApplyEntry picks the form by the two flags, so a compile step
// must set the flag that matches what it fills.
struct FContentValueList::FEntry
{
    // The property written; for an array element, the array's element property.
    UProperty* Property = nullptr;
    // A plain value as the property stores it (a bool as one byte, 0 or 1).
    std::vector<uint8> Bytes;
    // A struct given field by field.
    bool bIsStruct = false;
    // Kept as a list so that a nested struct is applied by the same ApplyTo as a whole object,
    // with the struct's own address as the container.
    FContentValueList Fields;
    // An array: its elements, in order.
    bool bIsArray = false;
    std::vector<FEntry> Elements;
};

// The special members are defaulted here and not in the header because copying or destroying a
// vector of FEntry needs the complete type, which is defined just above.
FContentValueList::FContentValueList() = default;
FContentValueList::~FContentValueList() = default;
FContentValueList::FContentValueList(const FContentValueList& Other) = default;
FContentValueList& FContentValueList::operator=(const FContentValueList& Other) = default;
FContentValueList::FContentValueList(FContentValueList&& Other) noexcept = default;
FContentValueList& FContentValueList::operator=(FContentValueList&& Other) noexcept = default;

namespace
{
using FEntry = FContentValueList::FEntry;

// Builds the dotted path used in messages: "Mesh" and "Scale" give "Mesh.Scale", while an empty
// prefix gives "Scale" with no leading dot.
FString JoinPath(const FString& Prefix, const FString& Name)
{
    return Prefix.IsEmpty() ? Name : Prefix + TEXT(".") + Name;
}

FString FromUtf8(const std::string& Text)
{
    return FString::FromUtf8(Text);
}

// CopyCompleteValue later reads these bytes as a value of the property's own type, so T must have
// that type's size and layout. The copy runs no constructor or destructor, so a type that owns
// memory must not be stored this way. A bool is stored as a uint8 and is written back by its own
// branch in ApplyEntry.
template <typename T>
void StoreBytes(FEntry& Entry, const T& Value)
{
    Entry.Bytes.resize(sizeof(T));
    std::memcpy(Entry.Bytes.data(), &Value, sizeof(T));
}

} // namespace

// Compiles values; on failure Error holds "<file>: <path>: <what was expected>".
class FContentValueCompiler
{
public:
    FContentValueCompiler(const FContentContext& InContext, FString& InError) : Context(InContext), Error(InError) {}

    // Serves both the top-level object and a struct given as an object. Only the names present in
    // Values get an entry, so applying leaves the other properties as they are. Out may be partly
    // filled on failure; the callers pass a local vector and drop it.
    bool CompileObject(const UStruct* Struct, const FJson& Values, const FString& Path, std::vector<FEntry>& Out)
    {
        if (!Values.is_object())
        {
            return Fail(Path, TEXT("expected an object of property values"), Values);
        }
        for (auto It = Values.begin(); It != Values.end(); ++It)
        {
            const FString Name = FromUtf8(It.key());
            const FString PropertyPath = JoinPath(Path, Name);
            // FNAME_Find looks the name up without adding it to the name table, so misspelt keys
            // from content leave nothing behind there.
            UProperty* Property = Struct->FindPropertyByName(FName(Name, FNAME_Find));
            if (!Property)
            {
                Error = FString::Printf(TEXT("%s: %s: unknown property (%s has no property of that name)"),
                                        *Context.File, *PropertyPath, *Struct->GetName());
                return false;
            }
            FEntry Entry;
            if (!CompileValue(Property, It.value(), PropertyPath, Entry))
            {
                return false;
            }
            Out.push_back(std::move(Entry));
        }
        return true;
    }

    // Picks the conversion by the property's class and, through CompileArray and CompileStruct,
    // calls itself for nested values. Property is set before any branch because applying needs it
    // for every form of entry.
    bool CompileValue(UProperty* Property, const FJson& Value, const FString& Path, FEntry& Out)
    {
        Out.Property = Property;
        if (UArrayProperty* Array = Cast<UArrayProperty>(Property))
        {
            return CompileArray(Array, Value, Path, Out);
        }
        if (UStructProperty* Struct = Cast<UStructProperty>(Property))
        {
            return CompileStruct(Struct->Struct, Value, Path, Out);
        }
        if (Cast<UBoolProperty>(Property))
        {
            if (!Value.is_boolean())
            {
                return Fail(Path, TEXT("expected true or false"), Value);
            }
            StoreBytes(Out, static_cast<uint8>(Value.get<bool>() ? 1 : 0));
            return true;
        }
        // Each branch stores exactly the C++ type the property holds: a float here, then int32,
        // uint8, FName and object pointers below.
        if (Cast<UFloatProperty>(Property))
        {
            float Number = 0.0f;
            if (!ReadFloat(Value, Path, Number))
            {
                return false;
            }
            StoreBytes(Out, Number);
            return true;
        }
        if (Cast<UIntProperty>(Property))
        {
            int32 Number = 0;
            if (!ReadInt(Value, Path, Number))
            {
                return false;
            }
            StoreBytes(Out, Number);
            return true;
        }
        if (UByteProperty* Byte = Cast<UByteProperty>(Property))
        {
            uint8 Number = 0;
            if (!ReadByte(Byte->Enum, Value, Path, Number))
            {
                return false;
            }
            StoreBytes(Out, Number);
            return true;
        }
        if (Cast<UNameProperty>(Property))
        {
            if (!Value.is_string())
            {
                return Fail(Path, TEXT("expected a name (a string)"), Value);
            }
            StoreBytes(Out, FName(FromUtf8(Value.get<std::string>())));
            return true;
        }
        // Must be tested before UObjectProperty: a class property is also an object property, so
        // the later branch would otherwise take it and check the value against the wrong class.
        if (UClassProperty* ClassProperty = Cast<UClassProperty>(Property))
        {
            UClass* Class = nullptr;
            if (!ReadClass(ClassProperty->MetaClass, Value, Path, Class))
            {
                return false;
            }
            StoreBytes(Out, Class);
            return true;
        }
        if (UObjectProperty* ObjectProperty = Cast<UObjectProperty>(Property))
        {
            // Refused before the value is looked at, so even null cannot replace a component
            // through its reference.
            if (ObjectProperty->HasAnyPropertyFlags(CPF_InstancedReference))
            {
                Error = FString::Printf(TEXT("%s: %s: is a component; give its values by component name instead"),
                                        *Context.File, *Path);
                return false;
            }
            UObject* Object = nullptr;
            if (!ReadObject(ObjectProperty->PropertyClass, Value, Path, Object))
            {
                return false;
            }
            // The entry holds the bare pointer, so the object must still exist when the list is
            // applied.
            StoreBytes(Out, Object);
            return true;
        }
        // A property kind with no branch above is an error and not skipped, so content cannot name
        // a value that is then silently ignored.
        Error = FString::Printf(TEXT("%s: %s: content cannot set a property of this kind (%s)"), *Context.File, *Path,
                                *Property->GetClass()->GetName());
        return false;
    }

    bool ReadFloat(const FJson& Value, const FString& Path, float& Out)
    {
        if (!Value.is_number())
        {
            return Fail(Path, TEXT("expected a number"), Value);
        }
        const double Number = Value.get<double>();
        // Both limits are inclusive, so 1e9 itself passes. The range is tested on the double,
        // which also guarantees that the narrowing below cannot overflow a float. Whole numbers
        // such as 3 are accepted as well.
        if (!std::isfinite(Number) || std::fabs(Number) > static_cast<double>(FContentValues::MaxNumber))
        {
            return Fail(Path, TEXT("expected a finite number from -1e9 to 1e9"), Value);
        }
        Out = static_cast<float>(Number);
        return true;
    }

    bool ReadInt(const FJson& Value, const FString& Path, int32& Out)
    {
        // The test is on how the number was written: 3 passes, but 3.0 is parsed as floating point
        // and is refused.
        if (!Value.is_number_integer())
        {
            return Fail(Path, TEXT("expected a whole number"), Value);
        }
        constexpr int64 Max = FContentValues::MaxNumber;
        // The parser keeps non-negative whole numbers as unsigned, and these have to be compared
        // as unsigned. Read as int64, 18446744073709551615 would become -1 and pass. Once the
        // range holds, both the int64 read and the int32 cast below are exact.
        const bool bInRange = Value.is_number_unsigned() ? Value.get<uint64>() <= static_cast<uint64>(Max)
                                                         : Value.get<int64>() >= -Max && Value.get<int64>() <= Max;
        if (!bInRange)
        {
            return Fail(Path, TEXT("expected a whole number from -1000000000 to 1000000000"), Value);
        }
        Out = static_cast<int32>(Value.get<int64>());
        return true;
    }

    // Accepts a name or a number for an enumeration, and only a number for a plain byte. With four
    // names including the last, NumValues is 3, so 0 to 2 are valid; without an enumeration it is
    // 256. A name is stored as its index. A string for a plain byte falls through to the number
    // check and fails there.
    bool ReadByte(const UEnum* Enum, const FJson& Value, const FString& Path, uint8& Out)
    {
        // An enumeration's last name is its _MAX, which no value takes.
        const int32 NumValues = Enum ? FMath::Max(Enum->NumEnums() - 1, 0) : 256;
        if (Enum && Value.is_string())
        {
            const int32 Index = Enum->FindEnumIndex(FromUtf8(Value.get<std::string>()));
            if (Index == INDEX_NONE || Index >= NumValues)
            {
                return Fail(
                    Path,
                    *FString::Printf(TEXT("expected a value of %s (%s)"), *Enum->GetName(), *ListEnum(Enum, NumValues)),
                    Value);
            }
            Out = static_cast<uint8>(Index);
            return true;
        }
        // As in ReadInt, unsigned and signed values are compared apart, so a huge number cannot
        // wrap into the valid range. For a plain byte, 255 passes while 256 and -1 are refused.
        if (!Value.is_number_integer() ||
            (Value.is_number_unsigned() ? Value.get<uint64>() >= static_cast<uint64>(NumValues)
                                        : Value.get<int64>() < 0 || Value.get<int64>() >= NumValues))
        {
            if (Enum)
            {
                return Fail(Path,
                            *FString::Printf(TEXT("expected a value of %s (%s, or a number from 0 to %d)"),
                                             *Enum->GetName(), *ListEnum(Enum, NumValues), NumValues - 1),
                            Value);
            }
            return Fail(Path, TEXT("expected a whole number from 0 to 255"), Value);
        }
        Out = static_cast<uint8>(Value.get<int64>());
        return true;
    }

    // Null is a valid value that clears the reference, so success has to be read from the return
    // value and not from Out being set. The loader's own reason is appended to the message on
    // failure.
    bool ReadClass(UClass* MetaClass, const FJson& Value, const FString& Path, UClass*& Out)
    {
        if (Value.is_null())
        {
            Out = nullptr;
            return true;
        }
        if (!Value.is_string())
        {
            return Fail(Path, TEXT("expected a class path or null"), Value);
        }
        FString LoadError;
        Out = FContentLoader::LoadClass(MetaClass, FromUtf8(Value.get<std::string>()), &LoadError);
        if (!Out)
        {
            Error = FString::Printf(TEXT("%s: %s: expected a class derived from %s: %s"), *Context.File, *Path,
                                    MetaClass ? *MetaClass->GetName() : TEXT("Object"), *LoadError);
            return false;
        }
        return true;
    }

    bool ReadObject(UClass* PropertyClass, const FJson& Value, const FString& Path, UObject*& Out)
    {
        if (Value.is_null())
        {
            Out = nullptr;
            return true;
        }
        if (!Value.is_string())
        {
            return Fail(Path, TEXT("expected an object reference (a string) or null"), Value);
        }
        const FString Reference = FromUtf8(Value.get<std::string>());
        FString ResolveError;
        // A resolver in the context takes the place of the loader entirely; there is no second
        // attempt through the loader if it finds nothing.
        Out = Context.ResolveObject ? Context.ResolveObject(Reference, PropertyClass, ResolveError)
                                    : FContentLoader::LoadObject(PropertyClass, Reference, &ResolveError);
        // Checks the type whichever way the object was found, because the pointer is later copied
        // into the property with no further check. A mismatch is turned into "not found" so that
        // the one error path below reports it.
        if (Out && PropertyClass && !Out->IsA(PropertyClass))
        {
            ResolveError = FString::Printf(TEXT("%s is a %s"), *Reference, *Out->GetClass()->GetName());
            Out = nullptr;
        }
        if (!Out)
        {
            Error = FString::Printf(TEXT("%s: %s: expected a %s: %s"), *Context.File, *Path,
                                    PropertyClass ? *PropertyClass->GetName() : TEXT("Object"), *ResolveError);
            return false;
        }
        return true;
    }

    // Returns false in every case, so that a caller can report and leave in one statement. A
    // string given for a number reads like: a.json: Speed: expected a number, found "fast".
    bool Fail(const FString& Path, const TCHAR* Expected, const FJson& Found)
    {
        Error = FString::Printf(TEXT("%s: %s: %s, found %s"), *Context.File, *Path, Expected,
                                *FContentValues::Describe(Found));
        return false;
    }

private:
    // Compiles each element against the array's Inner property and adds its index from 0 to the
    // path, as in Items[2]. An empty JSON array is still an array entry, and applying it empties
    // the target.
    bool CompileArray(UArrayProperty* Array, const FJson& Value, const FString& Path, FEntry& Out)
    {
        if (!Value.is_array())
        {
            return Fail(Path, TEXT("expected an array"), Value);
        }
        Out.bIsArray = true;
        for (SIZE_T I = 0; I < Value.size(); ++I)
        {
            FEntry Element;
            if (!CompileValue(Array->Inner, Value[I], FString::Printf(TEXT("%s[%d]"), *Path, static_cast<int32>(I)),
                              Element))
            {
                return false;
            }
            Out.Elements.push_back(std::move(Element));
        }
        return true;
    }

    // A struct can be given in two ways. With fields X, Y and Z, the array [1,2,3] sets all three
    // and must have exactly three values, while {"Z":3} sets Z alone. An empty object is valid and
    // changes nothing when applied.
    bool CompileStruct(UScriptStruct* Struct, const FJson& Value, const FString& Path, FEntry& Out)
    {
        Out.bIsStruct = true;
        std::vector<FEntry> Fields;
        if (Value.is_array())
        {
            // Every field, in field order.
            TArray<UProperty*> Properties;
            for (TFieldIterator<UProperty> It(Struct); It; ++It)
            {
                Properties.Add(*It);
            }
            // Checked before any element is read, since the loop below indexes Value by field
            // number. It also stops a short array from silently shifting or omitting fields.
            if (Value.size() != static_cast<SIZE_T>(Properties.Num()))
            {
                return Fail(
                    Path, *FString::Printf(TEXT("expected %d values (%s)"), Properties.Num(), *ListFields(Properties)),
                    Value);
            }
            for (int32 I = 0; I < Properties.Num(); ++I)
            {
                FEntry Field;
                if (!CompileValue(Properties[I], Value[static_cast<SIZE_T>(I)],
                                  JoinPath(Path, Properties[I]->GetName()), Field))
                {
                    return false;
                }
                Fields.push_back(std::move(Field));
            }
        }
        else if (Value.is_object())
        {
            if (!CompileObject(Struct, Value, Path, Fields))
            {
                return false;
            }
        }
        else
        {
            return Fail(
                Path,
                *FString::Printf(TEXT("expected a %s (an object of fields or an array of values)"), *Struct->GetName()),
                Value);
        }
        Out.Fields.Entries = std::move(Fields);
        return true;
    }

    // Lists the accepted names for error messages, leaving out the last one through NumValues. For
    // scoped forms the part before "::" is dropped, so EMode::Walk is listed as Walk.
    static FString ListEnum(const UEnum* Enum, int32 NumValues)
    {
        FString List;
        for (int32 I = 0; I < NumValues; ++I)
        {
            FString Name = Enum->GetEnumName(I);
            FString Short;
            if (Enum->GetCppForm() != UEnum::ECppForm::Regular && Name.Split(TEXT("::"), nullptr, &Short))
            {
                Name = Short;
            }
            List += (I ? TEXT(", ") : TEXT("")) + Name;
        }
        return List;
    }

    static FString ListFields(const TArray<UProperty*>& Properties)
    {
        FString List;
        for (int32 I = 0; I < Properties.Num(); ++I)
        {
            List += (I ? TEXT(", ") : TEXT("")) + Properties[I]->GetName();
        }
        return List;
    }

    // Both are references, so the context and the error string must outlive the compiler. Error is
    // written only on a path that returns false.
    const FContentContext& Context;
    FString& Error;
};

namespace
{
// Value is the address of the property's value itself, not of the object that contains it. Array
// elements depend on this, since they have an address of their own and no offset in a container.
void ApplyEntry(const FEntry& Entry, void* Value)
{
    if (Entry.bIsArray)
    {
        FScriptArrayHelper Array(static_cast<UArrayProperty*>(Entry.Property), Value);
        // The array is replaced, not merged. Because its elements are newly made, a struct element
        // that names only some fields has defaults in the rest, whereas a struct outside an array
        // keeps what the target had. All elements are added before any address is taken, as
        // growing the array could move them.
        Array.EmptyValues();
        Array.AddValues(static_cast<int32>(Entry.Elements.size()));
        for (SIZE_T I = 0; I < Entry.Elements.size(); ++I)
        {
            ApplyEntry(Entry.Elements[I], Array.GetRawPtr(static_cast<int32>(I)));
        }
    }
    else if (Entry.bIsStruct)
    {
        Entry.Fields.ApplyTo(Value);
    }
    else if (const UBoolProperty* Bool = Cast<UBoolProperty>(Entry.Property))
    {
        // A bool may be a single bit in a shared byte. Setting it through the property changes
        // that bit alone, where copying the stored byte would overwrite its neighbours.
        Bool->SetPropertyValue(Value, Entry.Bytes[0] != 0);
    }
    else
    {
        Entry.Property->CopyCompleteValue(Value, Entry.Bytes.data());
    }
}
} // namespace

bool FContentValueList::Compile(const UStruct* Struct, const FJson& Values, const FContentContext& Context,
                                const FString& PathPrefix, FString& OutError)
{
    // Cleared first, so that a failed compile leaves an empty list and not the values of an
    // earlier one. New entries are moved in only when everything has compiled.
    Entries.clear();
    // Done before the first property lookup. A struct that is not a class skips this step. The
    // const_cast is there because Cast to UClass yields a non-const pointer.
    if (UClass* Class = Cast<UClass>(const_cast<UStruct*>(Struct)))
    {
        EngineReflection::EnsureClassConstructed(Class);
    }
    std::vector<FEntry> Compiled;
    FContentValueCompiler Compiler(Context, OutError);
    if (!Compiler.CompileObject(Struct, Values, PathPrefix, Compiled))
    {
        return false;
    }
    Entries = std::move(Compiled);
    return true;
}

bool FContentValueList::IsEmpty() const
{
    return Entries.empty();
}

int32 FContentValueList::Num() const
{
    return static_cast<int32>(Entries.size());
}

void FContentValueList::Reset()
{
    Entries.clear();
}

// Container must be an instance of the type the list was compiled for, since each address comes
// from the property's offset. The list is not changed, so it can be applied to several objects.
void FContentValueList::ApplyTo(void* Container) const
{
    for (const FEntry& Entry : Entries)
    {
        ApplyEntry(Entry, Entry.Property->ContainerPtrToValuePtr<void>(Container));
    }
}

// All or nothing: the object is not written to until every value has compiled, so one bad value
// leaves it as it was.
bool FContentValues::Apply(UObject* Object, const FJson& Values, const FContentContext& Context, FString& OutError,
                           const FString& PathPrefix)
{
    check(Object);
    FContentValueList List;
    if (!List.Compile(Object->GetClass(), Values, Context, PathPrefix, OutError))
    {
        return false;
    }
    List.ApplyTo(Object);
    return true;
}

namespace
{
// The length of the number token at Text[Start] (a character that starts a JSON number: '-' or a digit).
SIZE_T NumberLength(const std::string& Text, SIZE_T Start)
{
    SIZE_T End = Start;
    // Takes the whole run of number characters without checking their grammar, so "1-2" counts as
    // one token; malformed numbers are left for the parser to refuse.
    while (End < Text.size() && (std::isdigit(static_cast<unsigned char>(Text[End])) || Text[End] == '-' ||
                                 Text[End] == '+' || Text[End] == '.' || Text[End] == 'e' || Text[End] == 'E'))
    {
        ++End;
    }
    return End - Start;
}

// Whether a number token reads as a double that is not finite (1e999): JSON has no such numbers, and the parser
// would refuse it without saying where it is.
bool OverflowsDouble(const std::string& Token)
{
    char* End = nullptr;
    const double Value = std::strtod(Token.c_str(), &End);
    // A token from which strtod reads nothing, such as a lone "-", is not an overflow and passes.
    // So does 1e-999, which becomes tiny or zero but stays finite.
    return End != Token.c_str() && !std::isfinite(Value);
}
} // namespace

// Returns an empty string when the text is within the limits, otherwise the reason. This is a
// single pass and not a validation: unmatched brackets and other syntax errors pass through. The
// size is tested first, which bounds the work of the scan.
FString FContentValues::CheckJsonLimits(const std::string& Text)
{
    if (Text.size() > MaxJsonBytes)
    {
        return FString::Printf(TEXT("%llu bytes of JSON, more than the %llu allowed"),
                               static_cast<unsigned long long>(Text.size()),
                               static_cast<unsigned long long>(MaxJsonBytes));
    }
    int32 Depth = 0;
    bool bInString = false;
    // The place of Text[I], for messages: line and column from 1.
    int64 Line = 1;
    SIZE_T LineStart = 0;
    for (SIZE_T I = 0; I < Text.size(); ++I)
    {
        const char C = Text[I];
        if (C == '\n')
        {
            ++Line;
            LineStart = I + 1;
        }
        // Inside a string, brackets and digits are plain text and must not count as nesting or
        // numbers.
        if (bInString)
        {
            if (C == '\\')
            {
                // Steps over the escaped character, so that \" does not end the string. After an
                // escaped backslash the next quote does end it.
                ++I;
            }
            else if (C == '"')
            {
                bInString = false;
            }
        }
        else if (C == '"')
        {
            bInString = true;
        }
        else if (C == '[' || C == '{')
        {
            // Exactly MaxJsonDepth levels are allowed; the bracket that opens one more is refused.
            // CompileValue and CompileStruct recurse with the nesting, so this also bounds their
            // depth for text read by ParseJson.
            if (++Depth > MaxJsonDepth)
            {
                return FString::Printf(TEXT("arrays and objects nested deeper than %d levels (at line %lld, column "
                                            "%llu)"),
                                       MaxJsonDepth, static_cast<long long>(Line),
                                       static_cast<unsigned long long>(I - LineStart + 1));
            }
        }
        else if (C == ']' || C == '}')
        {
            --Depth;
        }
        else if (C == '-' || std::isdigit(static_cast<unsigned char>(C)))
        {
            const SIZE_T Length = NumberLength(Text, I);
            const std::string Token = Text.substr(I, Length);
            if (OverflowsDouble(Token))
            {
                return FString::Printf(TEXT("the number %hs at line %lld, column %llu is too large to be read"),
                                       Length > 40 ? (Token.substr(0, 40) + "...").c_str() : Token.c_str(),
                                       static_cast<long long>(Line),
                                       static_cast<unsigned long long>(I - LineStart + 1));
            }
            I += Length - 1;
        }
    }
    return FString();
}

// Lets a caller refuse an oversized file by its size alone, before reading it. The error_code
// overload does not throw for a failed lookup; such a file is not refused here, and OutError stays
// untouched.
bool FContentValues::CheckFileSize(const std::filesystem::path& Path, const FString& File, FString& OutError)
{
    std::error_code Error;
    const std::uintmax_t Size = std::filesystem::file_size(Path, Error);
    if (!Error && Size > MaxJsonBytes)
    {
        OutError =
            FString::Printf(TEXT("%s: the file is %llu bytes, more than the %llu allowed"), *File,
                            static_cast<unsigned long long>(Size), static_cast<unsigned long long>(MaxJsonBytes));
        return false;
    }
    return true;
}

// The limits are checked first because their messages give a place in the text. OutJson is
// assigned only after a successful parse, so it keeps its former value on failure.
bool FContentValues::ParseJson(const std::string& Text, const FString& File, FJson& OutJson, FString& OutError)
{
    const FString Limits = CheckJsonLimits(Text);
    if (!Limits.IsEmpty())
    {
        OutError = FString::Printf(TEXT("%s: not valid content JSON: %s"), *File, *Limits);
        return false;
    }
    try
    {
        OutJson = FJson::parse(Text);
        return true;
    }
    catch (const FJson::exception& ParseError)
    {
        OutError = FString::Printf(TEXT("%s: not valid JSON: %hs"), *File, ParseError.what());
        return false;
    }
}

// Gives the compact one-line form of a value for messages, cut to 60 bytes plus "..." so that a
// large array or object cannot flood the error text.
FString FContentValues::Describe(const FJson& Value)
{
    std::string Text = Value.dump();
    constexpr SIZE_T MaxLength = 60;
    if (Text.size() > MaxLength)
    {
        Text = Text.substr(0, MaxLength) + "...";
    }
    return FString::FromUtf8(Text);
}
