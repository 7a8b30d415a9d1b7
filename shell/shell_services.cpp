/*
 * Holds the one service set, built when Services() is first called.
 */
#include "shell/shell_services.h"

namespace explore {

ShellServices& Services() {
  static ShellServices services;
  return services;
}

}  // namespace explore
