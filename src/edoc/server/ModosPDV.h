#pragma once

#include <optional>

#include <QString>

#include "edoc/common/LogManager.h"
#include "edoc/common/RetornoManager.h"
#include "edoc/server/ConexaoManager.h"
#include "platform/core/DateTime.h"

// What a point of sale asks of the document server's emission modes: the
// server's consumer-note and NF-e configuration, the mode changes it asks
// for by emission type, the NF-e service status, the emission type of the
// company's points of sale kept in step with the server and logged, and the
// database server's date. The manager screen's own mode combo is
// U_eDocModos.cpp.
namespace zelva::edoc {

// The consumer-note mode the server is asked for an emission type: "1"
// stays "1", "5" is "FSDA", "9" (offline) is "10"; any other code none.
[[nodiscard]] QString modoServidorNFCe(const QString& tipoEmissao);
// The NF-e mode word of a mode's name: "FS-DA" goes as "FSDA", any other
// name as it stands.
[[nodiscard]] QString modoServidorNFe(const QString& modo);

class TModosPDV {
public:
    TModosPDV(TConexaoManager& conexao, TLogManager& progresso);

    // The raw configuration answers; their "NumeroAutomatico" line says
    // whether the server numbers the documents itself.
    [[nodiscard]] QString ConsultaFormaEmissaoNFCE();
    [[nodiscard]] QString ConsultaFormaEmissaoNFE();

    // The mode changes never raise: a failure ends in the error box.
    void SetarModoManagerNFCe(const QString& modo);
    void AlterarModoNFeParametros(const QString& modo);

    // Every active point of sale of the company to the emission type, with
    // the contingency's start (none for a date not after 0) and reason.
    void AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                  const QString& Motivo_Contingencia, TDateTime Data_Contingencia);
    // One log row for every active online point of sale of the company;
    // the others' rows say which point of sale made the change.
    void InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                               const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma,
                               TTipoConexao TipoConexao);

    // The NF-e service status read (ValidarStatusNFeParametros), its raw
    // answer on the caller's tape; an expired certificate leaves it empty
    // and is told in the progress log.
    [[nodiscard]] TStatusNFCe ConsultarStatusNFe(TLogManager* mmFita);
    // The status answer itself, checked for the server's exception.
    [[nodiscard]] QString ConsultarStatusNFeParametros();

    // SYSDATE on the point of sale's connection: fDataServidor raises its
    // own error, ServerDate the database's.
    [[nodiscard]] TDateTime fDataServidor();
    [[nodiscard]] TDateTime ServerDate();

private:
    [[nodiscard]] QString pedir(const QString& caminho);
    // The status answer, or none when it carries the expired-certificate
    // notice.
    [[nodiscard]] std::optional<QString> pedirStatusNFe();

    TConexaoManager& m_conexao;
    TLogManager& m_progresso;
};

}  // namespace zelva::edoc
