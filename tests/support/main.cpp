#include "tests/support/runner.h"

int main(int argc, char** argv) {
    return zandor::test::runTests(argc, argv);
}
