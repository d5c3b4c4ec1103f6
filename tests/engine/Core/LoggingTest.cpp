/*
 * Checks which log lines reach a capture object, that a capture covers just its own scope, and
 * that failed checks and fatal lines end the process with the expected text.
 */
#include "Core.h"

#include <gtest/gtest.h>

DEFINE_LOG_CATEGORY_STATIC(LogTestCategory, Warning, All);

TEST(LoggingTest, CaptureSeesLinesAtOrAboveTheCategoryVerbosity)
{
    FScopedLogCapture Capture;
    UE_LOG(LogTestCategory, Warning, TEXT("Value %d"), 42);
    UE_LOG(LogTestCategory, Log, TEXT("too verbose for this category"));
    // Log is more verbose than the category's Warning, so only the first line arrives. The ASSERT
    // form leaves the test here if nothing was captured, before Lines[0] is read.
    ASSERT_EQ(Capture.Lines.size(), 1u);
    EXPECT_EQ(Capture.Lines[0].Message, TEXT("Value 42"));
    EXPECT_EQ(Capture.Lines[0].Verbosity, ELogVerbosity::Warning);
    EXPECT_EQ(Capture.Lines[0].Category, TEXT("LogTestCategory"));
}

TEST(LoggingTest, CaptureEndsWithItsScope)
{
    {
        FScopedLogCapture Capture;
        UE_LOG(LogTemp, Log, TEXT("inside"));
        EXPECT_TRUE(Capture.Contains(TEXT("inside")));
    }
    // Opened after the "inside" line was logged, so a count above zero would mean that lines
    // outlive the capture that took them.
    FScopedLogCapture Later;
    UE_LOG(LogTemp, Log, TEXT("after"));
    EXPECT_EQ(Later.Count(TEXT("inside")), 0);
}

TEST(LoggingDeathTest, FailedChecksAreFatal)
{
    // The expected texts are regular expressions, hence the escaped plus sign and brackets.
    EXPECT_DEATH(check(1 + 1 == 3), "Assertion failed: 1 \\+ 1 == 3");
    EXPECT_DEATH(checkf(false, TEXT("with %s"), TEXT("detail")), "Assertion failed: false.*\n.*with detail");
    EXPECT_DEATH(FDebug::AssertFailed("TTraits::WithSerializer", "Class.h", 12), "Assertion failed: TTraits::WithSerializer \\[File:Class.h\\] \\[Line: 12\\]");
    EXPECT_DEATH(UE_LOG(LogTemp, Fatal, TEXT("fatal %d"), 7), "fatal 7");
    EXPECT_DEATH(LowLevelFatalError(TEXT("Cast of %s to %s failed"), TEXT("nullptr"), TEXT("Package")),
                 "Cast of nullptr to Package failed");
}
