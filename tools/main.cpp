// ruvak_assets: writes the stand-in game data (see AssetMaker.h).
#include "tools/AssetMaker.h"

int main(int argc, char** argv) { return RunAssetMaker(argc, argv); }
