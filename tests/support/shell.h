/*
 * Runs a command in a shell and returns its exit status and everything it printed.
 */
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace sandfin {

struct ShellResult {
  int status = -1;
  std::string output;  ///< With what went to the error stream.
};

inline ShellResult RunShell(const std::string& command) {
  ShellResult result;
  // The parentheses make the redirection cover the whole command, as in "a; b".
  FILE* pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
  for (int c = 0; (c = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(c);
  result.status = WEXITSTATUS(pclose(pipe));
  return result;
}

}  // namespace sandfin
