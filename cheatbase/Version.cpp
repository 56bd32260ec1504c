#include "Version.h"

const std::string VersionText = "v2.6";
const std::string ProductTitle = "Varnik " + VersionText;
