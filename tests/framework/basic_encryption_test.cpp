/*
 * Sends texts through the immediate calls and the frame-by-frame ones, and checks the refusals
 * along with the log messages they leave.
 */
#include "framework/utility/basic_encryption.h"

#include "support/framework_test.h"

namespace sandfin {
namespace {

using BasicEncryptionTest = FrameworkTest;

TEST_F(BasicEncryptionTest, TextsComeBackAndBadInputIsRefused) {
  for (const char* text : {"", "a", "abc", "\uFFFD é \U0001F988"}) {
    EXPECT_EQ(BasicEncryption::DecryptImmediateFast(*BasicEncryption::encryptImmediate(text)),
              text);
  }
  // 0x41 + 4177 is 1092, which is written backwards with a filler in its middle.
  EXPECT_THAT(*BasicEncryption::EncryptImmediateFast("A", "abcdefghijklmnop"),
              testing::MatchesRegex("cj[a-p]ab"));
  // Key letters stand for digits by position: 2, 9, 0 and 1 gave c, j, a and b above. With two
  // a's, 0 and 1 would look the same.
  EXPECT_FALSE(BasicEncryption::EncryptImmediateFast("A", "aacdefghijklmnop"));
  EXPECT_FALSE(BasicEncryption::DecryptImmediateFast("wk"));
  EXPECT_EQ(TakeLog("[BasicEncryption]"), 2);
}

TEST_F(BasicEncryptionTest, ABusyScramblerHandsBackItsInput) {
  BasicEncryption::Result first, second;
  BasicEncryption::Instance()->encrypt("pearl", [&](const auto& text) { first = text; });
  BasicEncryption::Instance()->decrypt("reef", [&](const auto& text) { second = text; });
  // The refused call answers at once, while the first needs four frames.
  EXPECT_EQ(second, "reef");
  EXPECT_EQ(TakeLog("Can not decrypt because busy!"), 1);
  Frames(3);
  EXPECT_FALSE(first);
  Frames();
  EXPECT_EQ(BasicEncryption::DecryptImmediateFast(first.value()), "pearl");
}

}  // namespace
}  // namespace sandfin
