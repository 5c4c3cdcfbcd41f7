#pragma once

#include "engine/core/Problems.h"

#include <string>
#include <vector>

/// While it lives, the engine's problem reports are collected here and do not fail the test.
class ExpectedProblems {
public:
    ExpectedProblems()
        : m_previous(engine::setProblemHandler([this](const std::string& problem) { reports.push_back(problem); })) {}
    ~ExpectedProblems() { engine::setProblemHandler(m_previous); }

    std::vector<std::string> reports;

private:
    engine::ProblemHandler m_previous;
};
