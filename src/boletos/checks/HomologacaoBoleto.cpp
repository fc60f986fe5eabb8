/*
 * Runs the homologation check of one boleto, from its title row to the rows left in the database.
 * It clears the user's earlier divergences, finds the homologation row of the account and kind of
 * charge, and builds the key from the title, financial and sales datasets. In homologation, the
 * key is ciphered and stored; once homologated, the stored key is deciphered and compared, and
 * each difference becomes a row. The two field helpers turn a missing column or a null value into
 * empty text or a null variant, so a missing setting still holds its position in the key.
 */
#include "boletos/checks/HomologacaoBoleto.h"

#include "frame/DatabaseRoutines.h"
#include "frame/fiscal/Criptografa.h"
#include "frame/text/SqlBlocks.h"
#include "platform/ui/Dialogs.h"

namespace zelva::boletos {
namespace {

// A null, closed or empty dataset, an absent column and a null value all give the same empty text.
// A company without parameter rows therefore still yields a key with all its positions.
QString textoCampo(TQuery* q, const char* coluna)
{
    if (!q || !q->Active() || q->IsEmpty())
        return QString();
    TField* f = q->FindField(QLatin1String(coluna));
    if (!f || f->IsNull())
        return QString();
    // Keys already stored hold each number as it reads with no trailing
    // zeros ("2", "0.0333"), whatever places its column keeps: so the key is
    // built again, or no stored key would ever match.
    if (f->DataType() == TFieldType::Float && f->Scale() > 0)
        return f->AsDecimal().normalized().toString();
    return f->AsString();
}

// A key's values; a key never stored has none.
QStringList partesChave(const QString& chave)
{
    return chave.isEmpty() ? QStringList() : SeparaTexto(chave, QStringLiteral("|"));
}

// Keeps the value's own type and gives a null variant for an absent column or a null value, so the
// result can be bound as a parameter or tested with isNull. Unlike textoCampo it does not test for
// an open query with rows; both callers do that first.
QVariant valorCampo(TQuery& q, const char* coluna)
{
    TField* f = q.FindField(QLatin1String(coluna));
    return f && !f->IsNull() ? f->Value() : QVariant();
}

}  // namespace

THomologacaoBoleto carregarHomologacaoBoleto(const QVariant& conta, const QVariant& especie)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT ID_HOMOLOGACAO_BOLETO, HOMOLOGADO, CHAVE_BOLETO, DATA_CHAVE_BOLETO,"));
    q.SQL.Add(QStringLiteral("       USUARIO_CHAVE_BOLETO, VERSAO_CHAVE_BOLETO, ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.HOMOLOGACAO_BOLETO"));
    q.SQL.Add(QStringLiteral(" WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA"));
    q.SQL.Add(QStringLiteral("   AND SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"));
    // A null account or kind matches no row, since "=" with null is never true in SQL. The
    // structure then goes back with its id at 0, just as for an account without homologation.
    q.ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetValue(especie);
    q.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(conta);
    q.Open();
    THomologacaoBoleto h;
    if (q.IsEmpty())
        return h;
    const auto texto = [&q](const char* c) { return textoCampo(&q, c); };
    h.Id_homologacao_boleto = q.FieldByName(QStringLiteral("ID_HOMOLOGACAO_BOLETO")).AsFloat();
    h.Homologado = valorCampo(q, "HOMOLOGADO");
    h.Chave_boleto = texto("CHAVE_BOLETO");
    h.Data_chave_boleto = texto("DATA_CHAVE_BOLETO");
    h.Usuario_chave_boleto = texto("USUARIO_CHAVE_BOLETO");
    h.Versao_chave_boleto = texto("VERSAO_CHAVE_BOLETO");
    h.Id_especie_cobranca = q.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat();
    h.sequencial_conta_corrente = q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat();
    return h;
}

// The key is written as received, so the caller ciphers it first; an empty one is stored as null.
// Sequencial_titulo_receber must be set by the caller too, because carregarHomologacaoBoleto
// leaves it at 0.
void gravarChaveHomologacao(const THomologacaoBoleto& h, const QString& chave)
{
    // One server time and one user serve both statements, so the homologation row and its history
    // row carry the same stamp.
    const TDateTime agora = PegaDataServidor();
    const QString usuario = PegaUsuario();
    bool numero = false;
    const int versao = h.Versao_chave_boleto.toInt(&numero);
    TQuery atualiza;
    atualiza.SQL.Add(QStringLiteral("UPDATE ZELVA_FIN.HOMOLOGACAO_BOLETO"));
    atualiza.SQL.Add(QStringLiteral("   SET CHAVE_BOLETO = :CHAVE_BOLETO, DATA_CHAVE_BOLETO = :DATA,"));
    atualiza.SQL.Add(QStringLiteral("       USUARIO_CHAVE_BOLETO = :USUARIO, VERSAO_CHAVE_BOLETO = :VERSAO,"));
    // Only a null mark becomes 0; a row already marked keeps its value.
    atualiza.SQL.Add(QStringLiteral("       HOMOLOGADO = NVL(HOMOLOGADO, 0)"));
    atualiza.SQL.Add(QStringLiteral(" WHERE ID_HOMOLOGACAO_BOLETO = :ID_HOMOLOGACAO_BOLETO"));
    atualiza.ParamByName(QStringLiteral("CHAVE_BOLETO")).SetValue(chave.isEmpty() ? QVariant() : QVariant(chave));
    atualiza.ParamByName(QStringLiteral("DATA")).SetAsDateTime(agora);
    atualiza.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario);
    // A version text that is not a whole number is written as 1.
    atualiza.ParamByName(QStringLiteral("VERSAO")).SetAsInteger(numero ? versao : 1);
    atualiza.ParamByName(QStringLiteral("ID_HOMOLOGACAO_BOLETO")).SetAsFloat(h.Id_homologacao_boleto);
    atualiza.ExecSQL();

    TQuery historico;
    historico.SQL.Add(QStringLiteral("INSERT INTO ZELVA_FIN.HISTORICO_HOMOLOGACAO (ID_HISTORICO_HOMOLOGACAO,"));
    historico.SQL.Add(QStringLiteral("       SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, TIPO, SEQUENCIAL_TITULO_RECEBER, USUARIO, DATA)"));
    historico.SQL.Add(QStringLiteral("VALUES (ZELVA_FIN.SQ_HISTORICO_HOMOLOGACAO.NEXTVAL, :CONTA, :ESPECIE, 'B', :TITULO,"));
    historico.SQL.Add(QStringLiteral("        :USUARIO, :DATA)"));
    historico.ParamByName(QStringLiteral("CONTA")).SetAsFloat(h.sequencial_conta_corrente);
    historico.ParamByName(QStringLiteral("ESPECIE")).SetAsFloat(h.Id_especie_cobranca);
    historico.ParamByName(QStringLiteral("TITULO")).SetAsFloat(h.Sequencial_titulo_receber);
    historico.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario);
    historico.ParamByName(QStringLiteral("DATA")).SetAsDateTime(agora);
    historico.ExecSQL();
}

void inserirDivergenciaHomologacao(const THomologacaoBoleto& h, const DivergenciaChave& d)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("INSERT INTO ZELVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE,"));
    q.SQL.Add(QStringLiteral("       ID_ESPECIE_COBRANCA, SEQUENCIAL_TITULO_RECEBER, CAMPO_ALTERADO, VALOR_ANTIGO, VALOR_NOVO, USUARIO)"));
    // USER is the database session's user, the same expression that the delete and the count
    // filter by. The rows are found again whatever PegaUsuario returns.
    q.SQL.Add(QStringLiteral("VALUES (:CONTA, :ESPECIE, :TITULO, :CAMPO, :ANTIGO, :NOVO, USER)"));
    q.ParamByName(QStringLiteral("CONTA")).SetAsFloat(h.sequencial_conta_corrente);
    q.ParamByName(QStringLiteral("ESPECIE")).SetAsFloat(h.Id_especie_cobranca);
    q.ParamByName(QStringLiteral("TITULO")).SetAsFloat(h.Sequencial_titulo_receber);
    q.ParamByName(QStringLiteral("CAMPO")).SetAsString(d.campo);
    q.ParamByName(QStringLiteral("ANTIGO")).SetValue(d.valorAntigo.isEmpty() ? QVariant() : QVariant(d.valorAntigo));
    q.ParamByName(QStringLiteral("NOVO")).SetValue(d.valorNovo.isEmpty() ? QVariant() : QVariant(d.valorNovo));
    q.ExecSQL();
}

bool existeDivergenciaHomologacao()
{
    return PegaValorConsulta(QStringLiteral("SELECT COUNT(1) FROM ZELVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO"
                                            " WHERE USUARIO = USER"))
               .toInt()
           > 0;
}

void ValidarHomologacaoBoleto(TQuery& boleto, TQuery* financeiro, TQuery* vendas, const QString& observacao,
                              const QString& postoAgencia, const QString& dadosAgencia)
{
    if (!boleto.Active() || boleto.IsEmpty())
        return;
    // Cleared before the homologation row is looked up, so that an account without one, or still
    // in homologation, does not leave the divergences of an earlier boleto to be counted as its
    // own.
    TQuery limpa;
    limpa.SQL.Add(QStringLiteral("DELETE FROM ZELVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO WHERE USUARIO = USER"));
    limpa.ExecSQL();

    const QVariant correspondente = valorCampo(boleto, "SEQ_CONTA_CORRESPONDENTE");
    // The correspondent account comes first when the title has one; the default account serves
    // only when it is null.
    const QVariant conta = correspondente.isNull() ? valorCampo(boleto, "SEQ_CONTA_CORRENTE_DEFAULT") : correspondente;
    THomologacaoBoleto h = carregarHomologacaoBoleto(conta, valorCampo(boleto, "ID_ESPECIE_COBRANCA"));
    if (h.Id_homologacao_boleto == 0)
        return;
    h.Sequencial_titulo_receber = boleto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat();
    // An empty version or "0" counts as layout 1, so a row that never had a key gets its first one
    // built.
    if (h.Versao_chave_boleto.isEmpty() || h.Versao_chave_boleto == QLatin1String("0"))
        h.Versao_chave_boleto = QStringLiteral("1");
    // A key of another layout version is neither built nor compared: the
    // stored one stays as it is.
    const bool versao1 = h.Versao_chave_boleto == QLatin1String("1");
    QString atual;
    if (versao1) {
        atual = MontaChaveHomologacao(
            [&](const char* origem, const char* coluna) {
                const QLatin1String o(origem);
                if (o == QLatin1String("FINANCEIRO"))
                    return textoCampo(financeiro, coluna);
                if (o == QLatin1String("VENDAS"))
                    return textoCampo(vendas, coluna);
                return textoCampo(&boleto, coluna);
            },
            observacao, postoAgencia, dadosAgencia);
    }
    const QString homologado = h.Homologado.isNull() ? QString() : h.Homologado.toString();
    // Null, empty and 0 all mean still in homologation: each boleto overwrites the key and nothing
    // is compared. With another layout version the warning still appears, but nothing is stored.
    if (homologado.isEmpty() || homologado == QLatin1String("0")) {
        if (versao1)
            gravarChaveHomologacao(h, atual.isEmpty() ? QString() : Criptografa(QStringLiteral("E"), atual, QString()));
        MessageBox(QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!"), QStringLiteral(".:: Advertência ::."),
                   MB_ICONWARNING);
        return;
    }
    if (!versao1)
        return;
    // Stored through "E" and read back through "D", so that the comparison works on plain text,
    // where the "|" can be split.
    const QString armazenada =
        h.Chave_boleto.isEmpty() ? QString() : Criptografa(QStringLiteral("D"), h.Chave_boleto, QString());
    // A homologated row with no stored key brings no values against the 58 of the current one,
    // which gives a single count divergence, "-1" and "57".
    const auto divergencias =
        ComparaChavesHomologacao(partesChave(armazenada), partesChave(atual));
    for (const DivergenciaChave& d : divergencias)
        inserirDivergenciaHomologacao(h, d);
    // Only a change in the number of values is announced here; other differences are just
    // recorded, for existeDivergenciaHomologacao to find. The rows are already inserted when the
    // box appears.
    if (divergencias.size() == 1 && divergencias.front().campo == kRotuloQuantidadeChave)
        MessageBox(QStringLiteral("Houve Alteração na quantidade de registro que compõem a chave de homologação!"),
                   QStringLiteral(".:: Erro ::."), MB_ICONWARNING);
}

}  // namespace zelva::boletos
