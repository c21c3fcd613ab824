// File names. Paths are 8-bit texts of the code page like every engine text; the folder
// separator is "/". The platform converts them to the file system's encoding.
#pragma once

#include <string>

namespace plat {

// The name in the file system's encoding (UTF-8).
std::string NativePath(const std::string& path);

bool FileExists(const std::string& path);
// True when anything of that name exists: a file, a folder or another kind of entry.
bool PathExists(const std::string& path);
// True when the two names are the same text or lead to the same existing file or folder.
bool SameFile(const std::string& a, const std::string& b);
// The path of an existing file: path itself when it exists, else the file of that name in the
// same folder whose name differs only in letter case, else path unchanged. Files come from a
// case-insensitive system, so PLAN.ZPA may be named plan.zpa here.
std::string ResolveExistingFile(const std::string& path);

// Folder part including its trailing "/", or empty.
std::string ExtractFilePath(const std::string& path);
// Name without its folder.
std::string ExtractFileName(const std::string& path);

bool DeleteFile(const std::string& path);
// Renames, replacing the target. False on failure (nothing changed).
bool RenameFile(const std::string& from, const std::string& to);
// Copies atomically (temporary file, then rename). Throws IOError.
void CopyFile(const std::string& from, const std::string& to);

}  // namespace plat
