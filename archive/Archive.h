// The resource-archive layer: what the program and the tools include.
#pragma once

#include "archive/ArchiveCache.h"
#include "archive/ArchiveFormat.h"
#include "archive/ArchiveKey.h"
#include "archive/ArchiveStream.h"
