#pragma once

#include <functional>
#include <string>

// What a child process wrote to `out` and its wait status.
struct ChildResult {
  int status = 0;
  std::string output;
};

// Runs body in a child process. The child ends with _exit, so nothing of the
// test runs twice.
ChildResult InChild(const std::function<int(std::string& out)>& body);

// Root passes every permission check, so a test of a folder the user may not
// write runs its check in a child that gives root up for "nobody". Whether
// that can be done: the tests do not run as root, or there is such a user.
bool CanRunUnprivileged();

// In the child: gives root up for "nobody", if the tests run as root; true
// when the child now runs without root's privileges.
bool DropRoot();
