#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include "frame/AnexosArquivo.h"
#include "platform/database/Query.h"

class QAction;

namespace zelva {

class TF_Titulo_Pagar;
class TF_Titulo_Pagar_Detalhe;
class TF_Titulo_Pagar_Detalhe_Anexos;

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
