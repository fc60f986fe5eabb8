#pragma once

#include <functional>

#include <QByteArray>
#include <QPixmap>
#include <QString>

class QEvent;
class QLabel;
class QObject;

namespace zelva {

class TQuery;

// The pictures and files kept with a person's row of ZELVA_RH.FUNCIONARIO,
// shared by the employee and outsourced-worker forms; each is written at
// once by a statement of its own.

// A picture as its bytes say it is (bitmap or JPEG), whatever its name.
[[nodiscard]] QPixmap ImagemGuardada(const QByteArray& bytes);
// The row's photo and signature into their images; a missing one leaves
// its image as it was.
void MostraFotoFuncionario(double codigoFuncionario, QLabel* foto, QLabel* assinatura);
// The same for the row the form's dataset stands on; a new row has none.
void MostraFotoDoRegistro(TQuery& registro, QLabel* foto, QLabel* assinatura);
// A double click on the photo or the signature runs its handler (an error
// told as any handler's is); false for any other event, which the form
// passes on.
bool CliqueDuploNaFoto(QObject* alvo, QEvent* evento, QLabel* foto, QLabel* assinatura,
                       const std::function<void()>& naFoto, const std::function<void()>& naAssinatura);
// A picture file chosen and stored as the row's photo (its name beside
// it, at most 30 characters); false when no file was chosen.
bool EscolheFotoFuncionario(double codigoFuncionario);
// A bitmap chosen and stored as the row's signature; false when none was.
bool EscolheAssinaturaFuncionario(double codigoFuncionario);
// A stored file written to a folder of this user alone under a name
// without folders, then opened: a stored name never points the write
// elsewhere, nor does another user's planted file.
void AbreArquivoGuardado(const QString& nomeGuardado, const QByteArray& bytes);

}  // namespace zelva
