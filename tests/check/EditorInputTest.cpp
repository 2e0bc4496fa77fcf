// input.j as the check writes it from a real document: the document's line-break style, and an empty editor.
#include "check/SyntaxCheckCycle.h"
#include "editor/model/EditorModel.h"

#include "CheckTestSupport.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using testing::ManualClock;
using testing::ManualLauncher;
using testing::RecordingCycleHost;
using testing::TempProgramFolder;

// A host whose editor is a real document model.
class DocumentHost : public RecordingCycleHost {
public:
    // Gives the cycle the bytes the document model would save, so these tests see the model's own
    // line-break handling.
    EditorModel document;
    std::string editorBytes() const override { return document.saveToBytes(); }
};

class EditorInputTest : public ::testing::Test {
protected:
    // Builds a fresh cycle with a hand-driven launcher and clock, asks for one check and returns
    // what it wrote to input.j; a missing file yields a text no test expects, so the comparison
    // fails.
    std::string inputFileAfterCheck()
    {
        TSyntaxCheckCycle cycle(folder.path(), host, std::make_unique<ManualLauncher>(), std::make_unique<ManualClock>());
        cycle.SyntaxCheck1Click();
        EXPECT_TRUE(cycle.checkInProgress()) << "the driver was started";
        return folder.read("input.j").value_or("<no input.j>");
    }

    TempProgramFolder folder;
    DocumentHost host;
};

TEST_F(EditorInputTest, DocumentReadWithLfIsHandedOverWithLf)
{
    host.document.loadFromBytes("globals\nendglobals");
    // A document without a final line break gets one added, in the LF style it was read with.
    EXPECT_EQ(inputFileAfterCheck(), "globals\nendglobals\n");
}

TEST_F(EditorInputTest, DocumentReadWithCrLfIsHandedOverWithCrLf)
{
    host.document.loadFromBytes("globals\r\nendglobals\r\n");
    EXPECT_EQ(inputFileAfterCheck(), "globals\r\nendglobals\r\n");
}

TEST_F(EditorInputTest, TextTypedBeforeAnyFileWasReadIsHandedOverWithCrLf)
{
    // With no file read yet, the typed LF comes out as CRLF.
    host.document.replaceSelection("globals\nendglobals");
    EXPECT_EQ(inputFileAfterCheck(), "globals\r\nendglobals\r\n");
}

TEST_F(EditorInputTest, EmptyEditorGivesAnEmptyInputFile)
{
    // The earlier file's content must be replaced by nothing, not left in place.
    folder.write("input.j", "left from an earlier check\n");
    EXPECT_EQ(inputFileAfterCheck(), "");
}

} // namespace
} // namespace qm
