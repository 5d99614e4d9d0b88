// Vossik: a boy, his dog, a man with bad intentions, and a pile of rocks.
#include "platform/host.h"
#include "shell/frm_vossik.h"

int main() {
  const auto host = platform::CreateGameHost({});
  return FrmVossik::RunProgram(*host);
}
