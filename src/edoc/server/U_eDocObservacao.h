#pragma once

#include <QString>

#include "edoc/common/IImplementsEdoc.h"
#include "frame/forms/C_DetailGrid5.h"

namespace zelva {

class TDatabase;
class TDataSource;
class TDBMemo;
class TQuery;

namespace edoc {

// "Observações": the free observation text of the documents selected on a
// fiscal-document manager, written to every one of them: the body
// observations of outgoing notes ("ns"), the additional observations of
// incoming notes ("ne"), the general observations of CT-e ("ct"), the
// complementary information of manifests ("mdf"). Both managers open it
// through its setters and hand themselves, so the editor asks them for the
// selection of notes or CT-e when it saves; the manifests' page hands its
// selection of manifests itself. A cancelled document opens it read-only.
class TF_eDocObservacao : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_eDocObservacao(QWidget* parent = nullptr);

    TDBMemo* DBMemo1;

    void prc_set_database(TDatabase& p_database) { _database = &p_database; }
    void prc_set_dsObservacoes(TDataSource& p_dataSource);
    void prc_set_situacaoDocumento(const QString& p_situacao) { _situacao = p_situacao; }
    void prc_set_telaEdoc(IImplementsEdoc& p_telaEdoc) { _telaEdoc = &p_telaEdoc; }
    void prc_set_tipoObservacao(const QString& p_tipoObservacao) { _tipoObservacao = p_tipoObservacao; }
    // The manifests an observation of kind "mdf" is written to (ID_MDFE of
    // each row): the manager's interface gives no selection of them.
    void prc_set_selecaoMDFe(TQuery& p_manifestos) { _manifestos = &p_manifestos; }

    void FormShow() override;
    void B_GravaClick() override;

private:
    void gravaObservacoes();
    void gravarObservacaoSaida(TQuery& Q_Notas);
    void gravarObservacaoEntrada(TQuery& Q_Notas);
    void gravarObservacaoCTe(TQuery& Q_Notas);
    void gravarObservacaoMDFe(TQuery& Q_Notas);
    // One writer: the question for several documents, then one update per
    // document in one transaction.
    void gravar(TQuery& Q_Notas, const QString& update, const QString& campoId, const QString& pergunta);

    QString _situacao;
    QString _tipoObservacao;
    TDatabase* _database = nullptr;
    IImplementsEdoc* _telaEdoc = nullptr;
    TDataSource* _dataSource = nullptr;
    TQuery* _manifestos = nullptr;
};

}  // namespace edoc
}  // namespace zelva
