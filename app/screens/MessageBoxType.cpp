/*
 * Defines three message box keys during static initialisation; the GameAsset constructor
 * normalises both parts of each.
 */
#include "app/screens/MessageBoxType.h"

const GameAsset MessageBoxType::SlotQuit{"messageBox", "Prefabs/Common/MessageBox/MessageBoxSlotQuit"};
const GameAsset MessageBoxType::BingoTip{"messageBox", "Prefabs/Common/MessageBox/MessageBoxBingoTip"};
const GameAsset MessageBoxType::LinkTip{"linkBox", "Prefabs/Common/MessageBox/MessageBoxLinkTip"};
