#include "text/text_sink.h"

namespace zeb {
namespace {

constexpr char kCrLf[] = "\r\n";

}  // namespace

bool FileTextSink::WriteAll(std::string_view bytes) {
  const auto count = static_cast<long>(bytes.size());
  return file_.Write(bytes.data(), count) == count;
}

bool FileTextSink::PutHeader(std::string_view line) {
  // The empty line that sets a problem apart goes down with its header, so a
  // failed write never leaves the one without the other.
  std::string bytes(kCrLf);
  bytes.append(line);
  bytes.resize(bytes.size() + 2);
  WriteCrLf(nullptr, bytes.data() + bytes.size() - 2);
  return WriteAll(bytes);
}

bool FileTextSink::PutLine(std::string_view line) {
  std::string bytes(line);
  bytes.resize(bytes.size() + 2);
  WriteCrLf(nullptr, bytes.data() + bytes.size() - 2);
  return WriteAll(bytes);
}

bool SurfaceTextSink::PutLine(std::string_view line) {
  surface_.DrawText(x_, y_, line);
  y_ += advance_;
  return true;
}

long WriteCrLf(File* file, char* buffer) {
  if (file) return file->Write(kCrLf, 2);
  buffer[0] = '\r';
  buffer[1] = '\n';
  return 2;
}

}  // namespace zeb
