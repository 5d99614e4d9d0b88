/*
 * Writes the collected bytes to a file in one go, in binary mode so Windows doesn't expand newline
 * bytes.
 */
#include "byte_writer.h"

#include <fstream>
#include <stdexcept>

namespace art {

void ByteWriter::Save(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes_.data()),
            static_cast<std::streamsize>(bytes_.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace art
