#pragma once

#include <QString>
#include <QStringList>

#include "platform/database/Query.h"

namespace zelva {

class TGridView;

// Files, folders, PDF merging, pictures and grid export of the common unit.
// Paths reach the desktop as arguments, never inside a command line.

// Opens the file with the desktop's default program (without waiting): false
// when the file does not exist, and nothing runs.
bool AbreArquivo(const QString& Arquivo);
// Prints the file on the default printer without showing it: false when the
// file does not exist, and nothing runs.
bool ImprimeArquivo(const QString& Arquivo);

// What the original did through Windows alone (running a program elevated,
// registering COM libraries, installing the PDF component's DLLs) has no
// step on this system. The routines keep their names for their callers and
// say so: ExecutaComoAdministrador raises an error naming the program;
// RegistraDLL and InstalaDLLsPDF, asked to show messages, tell the user
// nothing was done; PegaCaminhoRegsvr32 finds no regsvr32 (empty text).
bool ExecutaComoAdministrador(const QString& Programa, const QString& Parametros);
void RegistraDLL(const QString& CaminhoRegsvr32, const QString& CaminhoDLL, bool Registrar, bool MostraMensagem);
void InstalaDLLsPDF(bool MostraMensagem);
[[nodiscard]] QString PegaCaminhoRegsvr32();
// Whether the shared library loads (it is loaded and released at once).
[[nodiscard]] bool VerificaDLL(const QString& Caminho);

// Folders. The temporary one always ends with "/". The system folder is the
// one of the system's shared libraries.
[[nodiscard]] QString PegaDiretorioSistema();
[[nodiscard]] QString PegaDiretorioTemporario();
// The folders the original asked Windows for by their identifier (CSIDL),
// as this desktop has them; empty text for one it has not.
inline constexpr int CSIDL_DESKTOP = 0x0000;
inline constexpr int CSIDL_PERSONAL = 0x0005;
inline constexpr int CSIDL_MYMUSIC = 0x000d;
inline constexpr int CSIDL_MYVIDEO = 0x000e;
inline constexpr int CSIDL_FONTS = 0x0014;
inline constexpr int CSIDL_APPDATA = 0x001a;
inline constexpr int CSIDL_LOCAL_APPDATA = 0x001c;
inline constexpr int CSIDL_INTERNET_CACHE = 0x0020;
inline constexpr int CSIDL_COMMON_APPDATA = 0x0023;
inline constexpr int CSIDL_MYPICTURES = 0x0027;
inline constexpr int CSIDL_PROFILE = 0x0028;
[[nodiscard]] QString PegaDiretorioEspecial(int Identificador);
// The application data shared by all users.
[[nodiscard]] QString PegaDiretorioDadosComuns();

// Merges the PDF files, in list order, into the temporary folder (or the
// folder given, which ends with "/") under the given name (a name without
// folders) and returns that path. Failures raise, naming the file.
[[nodiscard]] QString JuntaPDF(const QStringList& Arquivos, const QString& NomeArquivo, const QString& Pasta = QString());

// Each of " * / : < > ? \ | replaced by "-".
[[nodiscard]] QString AjustaNomeArquivo(const QString& Nome);
// Each character of the text found in proibidos replaced by substituto.
[[nodiscard]] QString TrocaCaracteres(const QString& texto, QStringView proibidos, QChar substituto);
// A file name without the characters a disk or a link refuses: each blank,
// " % * , . / : < > ? \ | becomes "_".
[[nodiscard]] QString SubstituiCaracteresNomeArquivo(const QString& texto);

// With the query in edit or insert: the picture file as JPEG into the named
// binary field (a bitmap, ".BMP", is compressed first). In any other state
// nothing happens.
void CarregaImagemCampo(TQuery& Query, const QString& Campo, const QString& Arquivo);

// Asks for the target file and writes every row of the grid to it as an
// XLSX workbook, then tells "Exportação do grid concluída.". Nothing when
// no file is chosen; a name of another extension raises "Extensão de
// arquivo não suportada!" (XLS, the older format, is not written here).
void ExportaGridExcel(const TGridView& Grid);
// The save question of the grid export: empty text when cancelled or when
// the user keeps a file that is there. A name typed without an extension
// gets ".xlsx".
[[nodiscard]] QString PegaArquivoExportacao();

}  // namespace zelva
