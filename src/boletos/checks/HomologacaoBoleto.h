#pragma once

#include <QString>
#include <QVariant>

#include "boletos/checks/ChaveHomologacao.h"
#include "platform/database/Query.h"

// The homologation check of a boleto: while an account and kind of charge
// are in homologation, every boleto stores the key of the settings it was
// printed with; once homologated, every boleto compares its key with the
// stored one, and what changed becomes a divergence of the database user
// who generated it (each user's check replaces his own rows alone, so two
// users generating at once never see each other's).
namespace zelva::boletos {

// The homologation row of an account and kind of charge.
struct THomologacaoBoleto {
    double Id_homologacao_boleto = 0;  // 0: no row
    QVariant Homologado;               // null while never marked
    QString Chave_boleto;
    QString Data_chave_boleto;
    QString Usuario_chave_boleto;
    QString Versao_chave_boleto;
    QString Descricao_conta;
    double Sequencial_titulo_receber = 0;
    double Id_especie_cobranca = 0;
    double sequencial_conta_corrente = 0;
};

[[nodiscard]] THomologacaoBoleto carregarHomologacaoBoleto(const QVariant& conta, const QVariant& especie);
// Stores the ciphered key with the server's time and the user, marks a
// never-marked row as in homologation (0), and adds the history row.
void gravarChaveHomologacao(const THomologacaoBoleto& homologacao, const QString& chave);
void inserirDivergenciaHomologacao(const THomologacaoBoleto& homologacao, const DivergenciaChave& divergencia);
// Whether the user's last check found divergences.
[[nodiscard]] bool existeDivergenciaHomologacao();

// The check of the current title row of the boleto selection, with the
// company's financial and sales parameters (null: no row) and the three
// texts the slip's fill collected. An account in homologation stores its
// key and the user is told so; a homologated one records what changed.
// An account with no homologation row passes without a word.
void ValidarHomologacaoBoleto(TQuery& boleto, TQuery* financeiro, TQuery* vendas, const QString& observacao,
                              const QString& postoAgencia, const QString& dadosAgencia);

}  // namespace zelva::boletos
