#pragma once
// Waiting for the event loop in a GoogleTest: QTest's QTRY_ macros report a failure to QTest's
// own log and return, which GoogleTest never sees; these fail the test.
#include <gtest/gtest.h>

#include <QTest>

// Processes events until condition holds, for at most five seconds; whether it came to hold.
template <typename Condition>
bool eventually(Condition condition) {
  constexpr int kTimeoutMs = 5000;
  return QTest::qWaitFor(condition, kTimeoutMs);
}
