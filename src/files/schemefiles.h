#pragma once
// Everything the main window and the start page call in the scheme files, in one
// place:
//   start-up            EnsureProductFolders()                (productfolders.h)
//   start page "Open"   OpenSavedScheme(entry)                (schemereader.h)
//   start page "Delete" ShowDeleteDialog(entry)               (deletedialog.h)
//   sample captions     OpenSample(stem), SampleSchemes[]     (schemereader.h)
//   Shared "Open"       nxOpen()                              (schemereader.h)
//   Shared "Save"       SaveSharedScheme()                    (sharedschemes.h)
//   scheme "Save Scheme" ShowSaveDialog() (installed as a scheme hook)  (savedialog.h)
//   shutdown            CloseSaveDialog(), CloseDeleteDialog(), CloseTempSave()
//   hooks to install    FilesHooks().closeStartPage, FilesHooks().showStartPage (filehooks.h)
#include "files/autosave.h"
#include "files/deletedialog.h"
#include "files/filehooks.h"
#include "files/productfolders.h"
#include "files/savedialog.h"
#include "files/schemereader.h"
#include "files/schemewriter.h"
#include "files/sharedschemes.h"
