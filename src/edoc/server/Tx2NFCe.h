#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "edoc/common/LogManager.h"
#include "edoc/common/RetornoManager.h"

// A point-of-sale coupon's document in TX2, as a consumer note (NFC-e,
// model 65) or as an ordinary NF-e (model 55): identification, issuer,
// buyer, totals, items, payments and e-mail, each from its tag query
// (Tx2NFCeSql.h) on the point of sale's connection.
namespace zelva::edoc {

struct TNFCe {
    double id_NFCe = 0;  // the coupon
    QStringList NFCe;
    QString chave_acesso;
    QString situacao;
    QString descricao_situacao;
    TTipoEnvioNFCe TipoEnvio = teNFCE;
};

// The connection the coupon SQL runs on: the point of sale's, which the
// host hands over as "Base_PDV" (tcDBE), or the ERP's "Data_Base" (tcBDE,
// and whenever the host gave no point-of-sale connection).
[[nodiscard]] QString BaseCupom(TTipoConexao tipo = tcDBE);

struct ContextoTx2NFCe {
    // The screen's environment label ("Produção", "Homologação"); when
    // empty the server's consumer-note status is asked.
    QString ambiente;
    std::function<QString()> ambienteServidor;
    // The manager's progress log, where a refusal is told in red.
    TLogManager* log = &LogSemTela();
    TTipoConexao conexao = tcDBE;
};

class TTx2NFCe {
public:
    explicit TTx2NFCe(ContextoTx2NFCe contexto = {});

    // The coupon nota.id_NFCe as nota.TipoEnvio into nota.NFCe. A payment
    // code the authority does not take yet ends the build with EAbort,
    // after its red line in the log.
    void MontarTX2NFCe(TNFCe& nota);

    void adicionarItensNFCe(QStringList& lista, double idCupom);
    void adicionarPagamentosNFCe(QStringList& lista, double idCupom);
    void adicionarEmailNFCe(QStringList& lista, double idCupom, TTipoEnvioNFCe tipo);

private:
    [[nodiscard]] QString ambiente();

    ContextoTx2NFCe m_contexto;
    QString m_base;
    int m_empresa = 0;
    QString m_modelo;
    QString m_versaoNFCe;
    QString m_versaoNFe;
};

}  // namespace zelva::edoc
