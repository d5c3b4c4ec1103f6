/*
 * Checks the arrays, maps, sets and the allocator through their public calls: order after edits,
 * storage that moves while growing, and alignment of large blocks. Each test builds its own
 * containers, so none depends on another having run.
 */
#include "Core.h"

#include <gtest/gtest.h>

TEST(ArrayTest, AddInsertRemoveKeepOrder)
{
    TArray<int32> A = {1, 2, 3};
    // Insert takes the element first and the index second: 9 lands at index 1.
    A.Insert(9, 1);
    EXPECT_EQ(A, (TArray<int32>{1, 9, 2, 3}));
    A.RemoveAt(0);
    EXPECT_EQ(A, (TArray<int32>{9, 2, 3}));
    A.Add(2);
    // Remove works by value and takes out each match, returning how many went: {9, 2, 3, 2} loses
    // both 2s.
    EXPECT_EQ(A.Remove(2), 2);
    EXPECT_EQ(A, (TArray<int32>{9, 3}));
    // 3 is already there, so nothing is added and the index of the existing element, 1, comes
    // back.
    EXPECT_EQ(A.AddUnique(3), 1);
    EXPECT_EQ(A.Find(3), 1);
    EXPECT_EQ(A.Find(42), INDEX_NONE);
    A.RemoveAtSwap(0);
    EXPECT_EQ(A, (TArray<int32>{3}));
}

TEST(ArrayTest, AddingAnElementOfItselfWhileGrowing)
{
    TArray<FString> A;
    A.Add(TEXT("first"));
    for (int32 I = 0; I < 100; ++I)
    {
        A.Add(A[0]); // the source lives in the storage that growing replaces
    }
    EXPECT_EQ(A.Num(), 101);
    EXPECT_EQ(A.Last(), TEXT("first"));
}

TEST(ArrayTest, ScriptArrayViewSharesTheStorage)
{
    TArray<int32*> Pointers;
    int32 Value = 5;
    FScriptArray& View = AsScriptArray(&Pointers);
    // The view knows no element type, so each call is given the element size. Add returns the
    // index of the first of the two new slots, and both are written before they are read.
    const int32 Index = View.Add(2, sizeof(int32*));
    static_cast<int32**>(View.GetData())[Index] = &Value;
    static_cast<int32**>(View.GetData())[Index + 1] = nullptr;
    ASSERT_EQ(Pointers.Num(), 2);
    EXPECT_EQ(Pointers[0], &Value);
    View.Remove(0, 1, sizeof(int32*));
    EXPECT_EQ(Pointers.Num(), 1);
    EXPECT_EQ(Pointers[0], nullptr);
}

TEST(MemoryTest, LargeBlocksStartOnACacheLine)
{
    // Sizes just under, at and past the threshold, and not multiples of a line.
    for (const SIZE_T Size :
         {SIZE_T(1), SIZE_T(24), SIZE_T(1023), SIZE_T(1024), SIZE_T(1000 * 48 + 8), SIZE_T(3 << 20)})
    {
        uint8* Block = static_cast<uint8*>(FMemory::Malloc(Size));
        ASSERT_NE(Block, nullptr);
        // Blocks of 1024 bytes or more must start on a multiple of 64, smaller ones on a multiple
        // of 16. The size 1000 * 48 + 8 = 48008 is itself no multiple of 64.
        EXPECT_EQ(reinterpret_cast<uintptr_t>(Block) % (Size >= 1024 ? 64 : 16), 0u) << Size;
        // The whole block is usable.
        FMemory::Memzero(Block, Size);
        Block[Size - 1] = 1;
        FMemory::Free(Block);
    }
    // A grown array of line-sized records keeps its storage on a line.
    struct FLine
    {
        uint8 Bytes[64];
    };
    TArray<FLine> Lines;
    for (int32 I = 0; I < 100; ++I)
    {
        Lines.AddDefaulted();
        // With 64-byte records the array reaches 1024 bytes at 16 elements; below that the
        // stricter alignment is not required.
        if (Lines.Num() * sizeof(FLine) >= 1024)
        {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(Lines.GetData()) % 64, 0u) << Lines.Num();
        }
    }
}

TEST(ArrayDeathTest, OutOfBoundsIsFatal)
{
    TArray<int32> A = {1};
    // The death macro runs the statement in a child process, so the fatal error does not end the
    // test program. Index 1 is the first one past a single element.
    EXPECT_DEATH((void)A[1], "Array index out of bounds: 1 from an array of size 1");
    EXPECT_DEATH((void)A[-1], "Array index out of bounds: -1");
}

TEST(MapTest, InsertionOrderAndRemoval)
{
    TMap<FName, int32> Map;
    Map.Add(TEXT("c"), 1);
    Map.Add(TEXT("a"), 2);
    Map.Add(TEXT("b"), 3);
    Map.Add(TEXT("a"), 4); // replaces, keeps its place
    TArray<FName> Keys;
    Map.GenerateKeyArray(Keys);
    EXPECT_EQ(Keys, (TArray<FName>{TEXT("c"), TEXT("a"), TEXT("b")}));
    EXPECT_EQ(Map.FindRef(TEXT("a")), 4);
    EXPECT_EQ(Map.Find(TEXT("zz")), nullptr);
    EXPECT_EQ(Map.Remove(TEXT("c")), 1);
    EXPECT_EQ(Map.Num(), 2);
    EXPECT_EQ(*Map.Find(TEXT("b")), 3); // the moved element is still found
    EXPECT_EQ(Map.FindOrAdd(TEXT("d")), 0);
}

// The value is written through the returned reference, so that reference must point into the
// storage as it is after growing. If it pointed into the old block, the write would be lost and
// the second loop would not read I * 2.
TEST(MapTest, FindOrAddWhileGrowingReturnsTheStoredValue)
{
    TMap<int32, int32> Map;
    for (int32 I = 0; I < 100; ++I)
    {
        Map.FindOrAdd(I) = I * 2; // each call may grow the storage
    }
    for (int32 I = 0; I < 100; ++I)
    {
        EXPECT_EQ(Map.FindRef(I), I * 2);
    }
}

TEST(SetTest, AddRemove)
{
    TSet<int32> Set;
    EXPECT_TRUE(Set.Add(5));
    EXPECT_FALSE(Set.Add(5));
    EXPECT_TRUE(Set.Add(6));
    EXPECT_EQ(Set.Remove(5), 1);
    EXPECT_TRUE(Set.Contains(6));
    EXPECT_FALSE(Set.Contains(5));
}
