#pragma once

namespace zandor::test {

/// Runs the tests that the command line names, each in a FreshHome.
int runTests(int argc, char** argv);

}  // namespace zandor::test
