// A Dialogs double for tests: answers come from queues the test fills, every question and error is recorded.
#pragma once

#include "platform/Dialogs.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace qm::test {

// Each override records its call and then takes the front answer from its queue; the file dialogs
// only count how often they were opened.
class FakeDialogs final : public Dialogs {
public:
    // Answers, taken front first; a question without an answer queued fails the test and is cancelled.
    std::deque<bool> yesNoAnswers;
    // One entry per expected call; nullopt stands for Cancel.
    std::deque<std::optional<std::string>> openAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
    std::deque<std::optional<std::string>> lineAnswers;

    // What was asked and shown.
    struct LineQuestion {
        std::string caption;
        std::string prompt;
        std::string value;
        // A defaulted comparison lets tests check recorded questions with EXPECT_EQ.
        bool operator==(const LineQuestion &) const = default;
    };
    std::vector<std::string> questions;
    std::vector<LineQuestion> lineQuestions;
    // These counters go up even when no answer was queued.
    int openDialogs = 0;
    int saveDialogs = 0;
    std::vector<std::string> errors;
    std::vector<std::string> messages;

    bool askYesNo(const std::string &question) override
    {
        questions.push_back(question);
        return take(yesNoAnswers, "yes/no question", false);
    }
    std::optional<std::string> chooseFileToOpen() override
    {
        ++openDialogs;
        return take(openAnswers, "open dialog", std::optional<std::string>{});
    }
    std::optional<std::string> chooseFileToSave() override
    {
        ++saveDialogs;
        return take(saveAnswers, "save dialog", std::optional<std::string>{});
    }
    std::optional<std::string> askLine(const std::string &caption, const std::string &prompt,
                                       const std::string &value) override
    {
        lineQuestions.push_back({caption, prompt, value});
        return take(lineAnswers, "line input", std::optional<std::string>{});
    }
    void showError(const std::string &message) override { errors.push_back(message); }
    void showMessage(const std::string &message) override { messages.push_back(message); }

private:
    template <typename T> static T take(std::deque<T> &answers, const char *what, T whenUnexpected)
    {
        if (answers.empty()) {
            // ADD_FAILURE does not stop the test, so the code under test carries on with
            // whenUnexpected (false for No, nullopt for Cancel).
            ADD_FAILURE() << "unexpected " << what;
            return whenUnexpected;
        }
        // The answer is copied out before pop_front removes it.
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

} // namespace qm::test
