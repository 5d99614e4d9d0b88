// Vossik: a boy, his dog, a man with bad intentions, and a pile of rocks.
#include "platform/sdl/sdl_host.h"
#include "shell/frm_vossik.h"

int main() {
  platform::SdlHost host;
  return FrmVossik::RunProgram(host);
}
