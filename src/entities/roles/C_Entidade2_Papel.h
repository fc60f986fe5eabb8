#pragma once

#include "entities/registry/EntidadeRegras.h"
#include "entities/registry/RelacionamentoEntidade.h"
#include "entities/registry/U_Entidade2_Detalhe.h"
#include "frame/forms/FormBase.h"

class QLabel;
class QToolBar;
class QToolButton;

namespace zelva {

class TDataSource;
class TQuery;

// What sets one role form apart from another in what they share.
struct OpcoesPapel {
    // The screen tag of the role register's statements.
    int tela = 0;
    // A write error of the role record is told as "Erro durante a gravação
    // dos dados." with the database's text, and the save stops silently;
    // without it the database's error itself reaches the error dialog.
    bool avisaErroGravacao = false;
};

// The base of the role forms an entity plays beyond the customer: the
// detail's current entity (F_Entidade2_Detalhe) is the form's entity; on
// "Grava" the role's record takes the entity's common data, is written and
// the role is registered in ZELVA_VEN.RELACIONAMENTO_ENTIDADE, in one short
// transaction, so a role is never left without its register row.
//
// A form grown on it names its record (defineRegistro): a main query with
// cached updates. Then the form follows the entity's activity when shown
// (an inactive entity, or a view-only opening, leaves "&Sair" alone
// enabled), "&Grava" is enabled while the record is being changed, and
// closing with changes asks whether to save them. A form without a record
// writes its role row itself (gravaLinhaPapel).
class TF_Entidade2_Papel : public TForm {
    Q_OBJECT
public:
    TF_Entidade2_Papel(TPapel papel, const char* name, const QString& caption, QWidget* parent = nullptr,
                       OpcoesPapel opcoes = {});

    const TPapel Papel;
    TF_Entidade2_Detalhe& Detalhe;
    QToolBar* ToolBar1;
    QToolButton* B_Grava;
    QToolButton* B_Sair;
    QLabel* lblEntidade;
    QLabel* lblSituacao;

    // The role's own steps before the save, then GravaDados; closes with OK.
    virtual void B_GravaClick();
    void B_SairClick();
    // Whether the entity already has its row of the role.
    [[nodiscard]] bool PossuiPapel();

    // Copies the entity's data into the record, writes it and registers the
    // role. A refusal or an error travels on with the record back in edit
    // and its change still pending; true otherwise.
    bool GravaDados();

    // The opening of a screen that only shows the role (the agent from the
    // customer form, the supplier from the purchase approval): it stays
    // read-only whatever the entity's activity, "&Sair" alone enabled.
    void AbreSomenteConsulta();
    [[nodiscard]] bool SomenteConsulta() const { return m_somenteConsulta; }
    // Whether the record may be changed: an active entity, not view-only.
    [[nodiscard]] bool Editavel();

    // Before a row of a list that points at the role's record is added,
    // changed or deleted: the record made when the entity has none, and
    // written (with its checks) when it is being changed. False when the
    // button is disabled.
    bool PortaoSatelite(QWidget* botao);

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    // The activity rule: an active entity's form editable with "&Grava"
    // waiting for a change; an inactive one's (or a view-only opening's)
    // read-only with "&Sair" alone enabled.
    void AplicaRegraAtividade();

protected:
    void defineRegistro(TQuery& registro, TDataSource& fonte);
    [[nodiscard]] TQuery* registro() const { return m_registro; }
    // The role's steps before its record is written ("&Grava" only).
    virtual void antesDeGravar() {}
    // The codes and the entity's data the record takes at every save; the
    // record is in edit or insert.
    virtual void copiaDadosEntidade(const TF_Entidade2_Detalhe::TEntidade& /*entidade*/) {}
    // A form without a record: its role row, inserted when missing, brought
    // up to the entity's common data when there.
    virtual void gravaLinhaPapel() {}
    // The link of the entity to the role, when it has none yet.
    void gravaRelacionamento();
    // The row and the link, in one short transaction of their own.
    void gravaPapel();
    [[nodiscard]] double idEntidade() const;
    [[nodiscard]] bool emEdicao() const;
    // A text the entity gave, or null where it gave none.
    static void poeTextoEntidade(TQuery& registro, const char* campo, const QString& valor);
    // The entity's person type, names, address and phones, the document
    // columns named by the role's table.
    static void copiaCadastroEntidade(TQuery& registro, const TF_Entidade2_Detalhe::TEntidade& entidade,
                                      const char* campoCgc, const char* campoIe);

private:
    void atualizaGrava();

    OpcoesPapel m_opcoes;
    RelacionamentoEntidade m_relacionamento;
    TQuery* m_registro = nullptr;
    bool m_somenteConsulta = false;
    // "&Grava" follows the record once the activity rule has run.
    bool m_ativaMostrada = false;
    // The close question's Yes saved: the form closes with OK.
    bool m_gravouAoFechar = false;
};

}  // namespace zelva
