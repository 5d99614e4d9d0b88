// Vossik: a boy, his dog, a man with bad intentions, and a pile of rocks.
#include <iostream>
#include <string>

#include "platform/host.h"
#include "shell/frm_vossik.h"
#include "shell/record/record_session.h"

int main(int argc, char** argv) {
  record::SessionFiles files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--draws") {
      files.draws = true;
    } else if ((arg == "--record" || arg == "--trace") && i + 1 < argc) {
      (arg == "--record" ? files.record : files.trace) = argv[++i];
    } else {
      std::cerr << "vossik: unknown argument '" << arg << "'\n";
      return 2;
    }
  }
  const auto host = platform::CreateGameHost({});
  if (files.record || files.trace) return record::RunRecorded(*host, files);
  return FrmVossik::RunProgram(*host);
}
