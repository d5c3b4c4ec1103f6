/*
 * Renders the reflection data of one package as indented text, with a line for each item and two
 * spaces for each level. WritePackageSchema writes the package line, then walks the compiled-in
 * classes in construction order; WriteClass hands each child field to the writer for its kind, one
 * level deeper. The writers append to a single FSchemaText passed by reference, so the order of
 * calls is the order of lines. Fields keep the order of their Children chain, while function map
 * names are sorted.
 */
#include "UObject/SchemaWriter.h"

#include "UObject/Casts.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

namespace
{
class FSchemaText
{
public:
    // Depth 2 with the text x appends four spaces, x and a newline; depth 0 adds no indent.
    void Line(int32 Depth, const FString& Text)
    {
        for (int32 I = 0; I < Depth; ++I)
        {
            Result += TEXT("  ");
        }
        Result += Text;
        Result += TEXT('\n');
    }
    FString Result;
};

// A null object is written as None, so a class without a super class still gives a complete line.
FString NameOf(const UObject* Object)
{
    return Object ? Object->GetName() : FString(TEXT("None"));
}

// "<Name> <KindClassName> flags=... offset=..." and the kind data that applies.
FString DescribeProperty(const UProperty* Property)
{
    FString Text =
        FString::Printf(TEXT("%s %s flags=0x%016llX offset=%d"), *Property->GetName(), *Property->GetClass()->GetName(),
                        static_cast<unsigned long long>(Property->PropertyFlags), Property->GetOffset_ForInternal());
    // These tests are separate and not an else-if chain because one property can match several: a
    // UClassProperty is also a UObjectPropertyBase and gets both class= and meta=.
    if (const UObjectPropertyBase* Object = Cast<UObjectPropertyBase>(Property))
    {
        Text += FString(TEXT(" class=")) + NameOf(Object->PropertyClass);
    }
    if (const UClassProperty* ClassProperty = Cast<UClassProperty>(Property))
    {
        Text += FString(TEXT(" meta=")) + NameOf(ClassProperty->MetaClass);
    }
    if (const UStructProperty* Struct = Cast<UStructProperty>(Property))
    {
        Text += FString(TEXT(" struct=")) + NameOf(Struct->Struct);
    }
    // A byte property without an enum is a plain number and gets no enum= entry, while a null
    // class or struct above is written as None.
    if (const UByteProperty* Byte = Cast<UByteProperty>(Property); Byte && Byte->Enum)
    {
        Text += FString(TEXT(" enum=")) + NameOf(Byte->Enum);
    }
    if (const UBoolProperty* Bool = Cast<UBoolProperty>(Property))
    {
        // Bitfield bools can share one offset, and then the mask is what tells them apart.
        Text += FString::Printf(TEXT(" mask=0x%02X"), static_cast<unsigned>(Bool->ByteMask));
    }
    return Text;
}

void WriteProperty(FSchemaText& Out, int32 Depth, const TCHAR* Word, const UProperty* Property)
{
    Out.Line(Depth, FString(Word) + TEXT(" ") + DescribeProperty(Property));
    // The element property hangs off the array and not off the chain the callers walk, so it is
    // written here. It goes through DescribeProperty directly, so an inner line has no inner line
    // below it.
    if (const UArrayProperty* Array = Cast<UArrayProperty>(Property); Array && Array->Inner)
    {
        Out.Line(Depth + 1, FString(TEXT("inner ")) + DescribeProperty(Array->Inner));
    }
}

// Script functions enter through ProcessInternal, so another non-null pointer counts as native.
// The answer comes from the bound pointer and not from FUNC_Native, which shows separately in
// flags=.
bool IsBoundToNativeThunk(const UFunction* Function)
{
    const Native Entry = Function->GetNativeFunc();
    return Entry != nullptr && Entry != static_cast<Native>(&UObject::ProcessInternal);
}

void WriteFunction(FSchemaText& Out, int32 Depth, const UFunction* Function)
{
    Out.Line(Depth,
             FString::Printf(TEXT("function %s flags=0x%08X parms=%d size=%d native=%s"), *Function->GetName(),
                             Function->FunctionFlags, static_cast<int32>(Function->NumParms), Function->PropertiesSize,
                             IsBoundToNativeThunk(Function) ? TEXT("yes") : TEXT("no")));
    for (const UField* Field = Function->Children; Field; Field = Field->Next)
    {
        if (const UProperty* Parameter = Cast<UProperty>(Field))
        {
            WriteProperty(Out, Depth + 1, TEXT("param"), Parameter);
        }
    }
}

void WriteStruct(FSchemaText& Out, int32 Depth, const UScriptStruct* Struct)
{
    Out.Line(Depth, FString::Printf(TEXT("struct %s flags=0x%08X size=%d"), *Struct->GetName(), Struct->StructFlags,
                                    Struct->PropertiesSize));
    for (const UField* Field = Struct->Children; Field; Field = Field->Next)
    {
        if (const UProperty* Property = Cast<UProperty>(Field))
        {
            WriteProperty(Out, Depth + 1, TEXT("property"), Property);
        }
    }
}

void WriteEnum(FSchemaText& Out, int32 Depth, const UEnum* Enum)
{
    Out.Line(Depth, FString::Printf(TEXT("enum %s form=%d"), *Enum->GetName(), static_cast<int32>(Enum->GetCppForm())));
    for (int32 I = 0; I < Enum->NumEnums(); ++I)
    {
        Out.Line(Depth + 1, FString::Printf(TEXT("name %s value=%d"), *Enum->GetEnumName(I), I));
    }
}

void WriteClass(FSchemaText& Out, int32 Depth, const UClass* Class)
{
    Out.Line(Depth, FString::Printf(TEXT("class %s super=%s flags=0x%08X config=%s size=%d"), *Class->GetName(),
                                    *NameOf(Class->GetSuperClass()), Class->ClassFlags,
                                    *Class->ClassConfigName.ToString(), Class->PropertiesSize));
    // The casts are tried in turn; a field of none of these four kinds is left out.
    for (const UField* Field = Class->Children; Field; Field = Field->Next)
    {
        if (const UProperty* Property = Cast<UProperty>(Field))
        {
            WriteProperty(Out, Depth + 1, TEXT("property"), Property);
        }
        else if (const UFunction* Function = Cast<UFunction>(Field))
        {
            WriteFunction(Out, Depth + 1, Function);
        }
        else if (const UScriptStruct* Struct = Cast<UScriptStruct>(Field))
        {
            WriteStruct(Out, Depth + 1, Struct);
        }
        else if (const UEnum* Enum = Cast<UEnum>(Field))
        {
            WriteEnum(Out, Depth + 1, Enum);
        }
    }

    FString Natives(TEXT("natives"));
    for (const FNativeFunctionLookup& Entry : Class->NativeFunctionLookupTable)
    {
        Natives += FString(TEXT(" ")) + Entry.Name.ToString();
    }
    Out.Line(Depth + 1, Natives);

    // The order of a map carries no meaning, so sorting the names keeps the text equal when only
    // the order of insertion differs. An empty map still gives the bare word funcmap.
    TArray<FString> MapNames;
    for (const auto& Pair : Class->FuncMap)
    {
        MapNames.Add(Pair.Key.ToString());
    }
    MapNames.Sort();
    FString FunctionMap(TEXT("funcmap"));
    for (const FString& Name : MapNames)
    {
        FunctionMap += FString(TEXT(" ")) + Name;
    }
    Out.Line(Depth + 1, FunctionMap);
}
} // namespace

FString WritePackageSchema(const UPackage* Package)
{
    FSchemaText Out;
    const FGuid Guid = Package->GetGuid();
    Out.Line(0, FString::Printf(TEXT("package %s flags=0x%08X guid=%08X-%08X-%08X-%08X"), *Package->GetName(),
                                Package->GetPackageFlags(), Guid.A, Guid.B, Guid.C, Guid.D));
    for (const UClass* Class : GetCompiledInClassConstructionOrder())
    {
        // Only classes directly inside the package are written. Structs and enums appear only as
        // children of such a class.
        if (Class->GetOuter() == Package)
        {
            WriteClass(Out, 1, Class);
        }
    }
    return Out.Result;
}
