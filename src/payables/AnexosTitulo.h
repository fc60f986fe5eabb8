#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include "platform/database/Query.h"

class QAction;

namespace zelva {

class TF_Titulo_Pagar;
class TF_Titulo_Pagar_Detalhe;
class TF_Titulo_Pagar_Detalhe_Anexos;

// Opening an attachment kept in the database, made safe: the
// file goes into a folder of the user's own (0700, the setting
// [anexos] pasta, else <temporary folder>/zelva-anexos-<uid>), under a name
// made from the last component of the stored name alone, its characters
// outside a file name's replaced; only document kinds are written and
// opened (never a program, whatever its name says), and the desktop gets
// the path as one argument (platform/shell).
namespace anexos {

// The local name of a stored file name: no folder, the extension kept, its
// text taken out of the rest and the rest's unsafe characters made "_"
// ("relatorio.final.pdf" gives "relatorio_final.pdf", "a.pdf.pdf" "a.pdf",
// "../../x/nota.pdf" "nota.pdf").
[[nodiscard]] QString NomeLocal(const QString& nomeArquivo);
// Whether the extension (with or without its dot) is of a document the
// system opens: PDF, images, text, spreadsheets, office documents.
[[nodiscard]] bool TipoDocumento(const QString& extensao);
// Whether the bytes begin as a program does (ELF, PE "MZ", Mach-O, "#!").
[[nodiscard]] bool ConteudoExecutavel(const QByteArray& bytes);
// The private folder of the attachments, made (or checked) at 0700.
[[nodiscard]] QString Pasta();
// Writes the bytes whole under the local name (0600, replacing a copy
// there) and gives the path; refuses, with a message and a silent abort,
// what is no document.
[[nodiscard]] QString Grava(const QString& nomeArquivo, const QByteArray& bytes);
// Grava, then the desktop's "open" of the file.
void Abre(const QString& nomeArquivo, const QByteArray& bytes);

}  // namespace anexos

// The tab "Anexos" of the payable-title editor: its buttons and menu, the
// rules of an attachment's post, the file stored whole with the row (in the
// row's save transaction), and the opening of an attachment and of the
// purchase note's attachments.
class AnexosTitulo : public QObject {
    Q_OBJECT
public:
    AnexosTitulo(TF_Titulo_Pagar_Detalhe& editor, TF_Titulo_Pagar& lista, TF_Titulo_Pagar_Detalhe_Anexos& dialogo);
    ~AnexosTitulo() override;

    TUpdateSQL UPD_TituloPagarAnexos;
    QAction* MenuItem4;  // Adiciona (Insert)
    QAction* MenuItem5;  // Modifica (Alt+Enter)
    QAction* MenuItem7;  // Exclui (Ctrl+Delete)

    void B_AdicionaAnexosClick();
    void B_ModificaAnexosClick();
    void B_ExcluiAnexosClick();
    void tabAnexosShow();
    void cxGridAnexosDBTVDblClick();
    // The click on "Arquivo": the current attachment opened.
    void AbreAnexoAtual();
    void B_AnexosNotaEntradaClick();

    void Q_TituloPagarAnexosAfterOpen(TQuery& q);
    void Q_TituloPagarAnexosAfterInsert(TQuery& q);
    void Q_TituloPagarAnexosBeforePost(TQuery& q);
    void Q_TituloPagarAnexosAfterPost(TQuery& q);

    // The chosen file's bytes into the row's ARQUIVO, inside the
    // transaction open; then the choice is forgotten.
    void GravaArquivo();

private:
    [[nodiscard]] TQuery& titulo() const;
    [[nodiscard]] bool devolucao() const;
    [[nodiscard]] bool daAprovacao() const;
    void reabre();
    void habilitaAlteracao(bool comAnexos);

    TF_Titulo_Pagar_Detalhe& m_editor;
    TF_Titulo_Pagar& m_lista;
    TF_Titulo_Pagar_Detalhe_Anexos& m_dialogo;
};

}  // namespace zelva
