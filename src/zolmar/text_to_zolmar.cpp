// The run that builds a ZOLMAR collection from the problems of a text file.

#include "collection/collection_runs.h"
#include "settings/settings.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_reader.h"
#include "zolmar/zolmar_runs.h"

namespace zeb {

RunResult TextToZolmar(std::string settingsPath, std::string collectionPath,
                       std::string textPath) {
  const int zeroOption = ReadSetting(setting::kZolmarInZero, settingsPath);
  return BuildCollectionFromText(collectionPath, textPath, kZolmarHeader,
                                 [zeroOption](File& collection, File& text) {
                                   return ReadZolmarText(collection, text, zeroOption);
                                 });
}

}  // namespace zeb
