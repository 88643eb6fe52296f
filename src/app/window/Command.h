#pragma once
// Every command of the main window, named for what it does. The manual
// (assets/help/menus.htm) anchors each one as "c-" and its name.

namespace zt {

enum class Command {
  // File
  New,
  NewOneStage,
  NewFourStage,
  NewMapStage,
  Open,
  Save,
  SaveAs,
  SaveEncrypted,
  QuickSave,
  OpenQuickSave,
  MakeHtmlFile,
  LoadHtmlFile,
  TestPlay,
  EndTestPlay,
  Play,
  CheckStage,
  SaveScreenshot,
  Exit,
  // Edit
  Cut,
  Copy,
  Paste,
  Delete,
  PenTool,
  SelectTool,
  FillTool,
  RectangleTool,
  ScriptConsole,
  Undo,
  Redo,
  // View
  Refresh,
  AutoRefreshOff,
  AutoRefreshOften,
  AutoRefreshSometimes,
  AutoRefreshSeldom,
  CoordinateDialog,
  ShowClipboard,
  ShowToolWindow,
  ShowOverview,
  ShowMessages,
  ShowHistory,
  ShowRelatedFiles,
  ShowPlayPath,
  ReloadPattern,
  ShowRemainingCounts,
  ShowCpuUsage,
  FixToolbars,
  // Stage
  SelectStage1,
  SelectStage2,
  SelectStage3,
  SelectStage4,
  EditWorldMap,
  ConvertToOneStage,
  ConvertToFourStage,
  ConvertToMapStage,
  // FTP, settings, tools, help
  Upload,
  FtpSettings,
  Options,
  ImageConverter,
  Help,
  SearchHelp,
  OpenSupportPage,
  OpenReadme,
  About,
  CheckVersion,
  // Toolbar-only commands and shortcut-only actions
  LoadHtmlFromNet,
  SpecialSwitch,
  GoToStart,
  ShowBookmarks,
  AddBookmark,
  ShowClipboardByKey,
  Count
};

} // namespace zt
