/*
 * Turns an account's boleto settings into one text joined by "|" and tells which values differ
 * between two such keys once split. One ordered table drives both halves: building walks it to
 * fetch the values, and comparing uses the index of a difference to find its label. A value is
 * known by its position alone, so the table, the literal indexes in the builder and the keys
 * already stored have to agree.
 */
#include "boletos/checks/ChaveHomologacao.h"

#include <iterator>

namespace zelva::boletos {
namespace {

// The key's positions: where each value comes from and its label. A
// position without a column is one of the texts the slip's fill collected.
struct Posicao {
    const char* origem;
    const char* coluna;
    const char* rotulo;
};

constexpr const char* T = "TITULO";
constexpr const char* F = "FINANCEIRO";
constexpr const char* V = "VENDAS";

// The order is part of the stored format: if a row moves, old keys differ at the shifted
// positions. The rows with null columns are 42, 43 and 46 to 51, whose texts the builder places by
// index. The label "Conta Correspondente" stands at both 44 and 50, so a label alone does not
// always tell the position.
const Posicao kPosicoes[] = {
    {T, "NUMERO_DOCUMENTO_BOLETO", "Número Documento"},
    {T, "IMPRESSAO_VENCIMENTO_FAT", "Impressão Vencimento"},
    {T, "COMPLEMENTO_CEDENTE", "Complemento Cedente"},
    {T, "VALOR_MINIMO_BOLETO", "Valor Mínimo Boleto"},
    {T, "NAO_EMITE_BOLETO_FATURAMENTO", "Não Imprimir/Enviar Boleto no Faturamento"},
    {T, "TAXA_ADICIONAL", "Taxa Adicional"},
    {T, "PERCENTUAL_MORA_DIARIA", "Mora Diária"},
    {T, "LOCAL_PAGAMENTO", "Local Pagamento"},
    {T, "CARTEIRA", "Carteira"},
    {T, "CARTEIRA_IMPRESSAO", "Carteira Boleto"},
    {T, "ESPECIE_BOLETO", "Espécie Boleto"},
    {T, "NOME_CEDENTE", "Nome Cedente"},
    {T, "IMPRIME_ENDERECO_CEDENTE", "Imprime Endereço Cedente"},
    {T, "ENDERECO_CEDENTE", "Endereço Cedente"},
    {T, "IMPRIME_SACADOR_AVALISTA", "Imprime Sacador Avalista"},
    {T, "USO_BANCO_COBRANCA", "Uso Banco"},
    {T, "IMPRIME_DIGITO_VERIFICADOR", "Imprime Dígito Verificador"},
    {T, "NOSSO_NUMERO_REGRA_PADRAO", "Seguir Regra Padrão para o Nosso Número"},
    {T, "ACEITE_COBRANCA", "Aceite"},
    {T, "CODIGO_CEDENTE_FORMATADO", "Código Cedente Formatado"},
    {T, "CODIGO_CEDENTE", "Código Cedente"},
    {T, "DIGITO_CEDENTE", "Dígito Cedente"},
    {T, "CODIGO_EMPRESA_BANCO", "Código Empresa Banco"},
    {T, "IDENTIFICACAO_EMPRESA_COBRANCA", "Identificação Empresa"},
    {T, "SEQ_CONTA_CORRENTE_DEFAULT", "Sequencial Conta Corrente Default"},
    {T, "CONTA_CORRENTE_DEFAULT", "Conta Corrente Default"},
    {T, "DIGITO_CONTA_CORRENTE_DEFAULT", "Dígito Conta Corrente Default"},
    {T, "TIPO_CONTA", "Tipo Conta"},
    {T, "MULTA", "Multa"},
    {T, "TIPO_IDENTIFICADOR_BOLETO", "Tipo Identificador Boleto"},
    {T, "COBRANCA_REGISTRADA", "Cobrança Registrada"},
    {T, "TIPO_COBRANCA_CARTEIRA", "Tipo Cobrança"},
    {T, "CIP", "CIP"},
    {T, "BOLETO_RESPONSABILIDADE", "Responsabilidade Boleto"},
    {T, "DIAS_PROTESTO", "Dias Protesto"},
    {T, "CODIGO_CONVENIO_PAGAMENTO", "Convênio Pagamento"},
    {T, "LINHA_DIGITAVEL_RECIB_PAGADOR", "Imprime Linha Digitável no Recibo do Pagador"},
    {T, "OPERACAO_DAYCOVAL", "Operação DAYCOVAL"},
    {T, "CODIGO_CEDENTE_DAYCOVAL", "Código Cedente DAYCOVAL"},
    {T, "DIGITO_CEDENTE_DAYCOVAL", "Dígito Cedente DAYCOVAL"},
    {T, "NOME_BENEFICIARIO", "Nome Beneficiário"},
    {F, "IMPRIME_COMPROVANTE_ENTREGA", "Imprime Comprovante Entrega"},
    {nullptr, nullptr, "Observação"},
    {nullptr, nullptr, "Posto Agência"},
    {T, "SEQ_CONTA_CORRESPONDENTE", "Conta Correspondente"},
    {T, "BANCO_CORRESPONDENTE", "Banco Correspondente"},
    {nullptr, nullptr, "Agencia Default"},
    {nullptr, nullptr, "Dígito Agência Default"},
    {nullptr, nullptr, "Agência Correspondente"},
    {nullptr, nullptr, "Dígito Agência Correspondente"},
    {nullptr, nullptr, "Conta Correspondente"},
    {nullptr, nullptr, "Dígito Conta Correspondente"},
    {V, "DESCONTO_ABATIMENTO_BOLETO", "Desconto Abatimento Boleto"},
    {T, "NOSSO_NUMERO_INI", "Início Faixa"},
    {T, "NOSSO_NUMERO_FIM", "Fim Faixa"},
    {T, "PREFIXO_BOLETO", "Prefixo/Código Convenio"},
    {T, "QUANTIDADE_RESTA_MSG", "Quantidade para Aviso"},
    {T, "FLAG_MENSAGEM", "Exibir Aviso de Término da Faixa"},
};
constexpr int kTamanhoChave = int(std::size(kPosicoes));
// Catches a row added or removed, which could shift the indexes 42, 43 and 46 used below; two rows
// swapped still pass.
static_assert(kTamanhoChave == 58);

}  // namespace

QString MontaChaveHomologacao(const ValorChave& valor, const QString& observacao, const QString& postoAgencia,
                              const QString& dadosAgencia)
{
    QStringList partes;
    // The loop adds 53 pieces, not 58: dadosAgencia goes in once, at 46, and must itself carry
    // five "|" to fill 46 to 51. The rows 47 to 51 have no column and add nothing.
    for (int i = 0; i < kTamanhoChave; ++i) {
        const Posicao& p = kPosicoes[i];
        if (i == 42)
            partes << observacao;
        else if (i == 43)
            partes << postoAgencia;
        else if (i == 46)
            partes << dadosAgencia;
        else if (p.coluna)
            partes << valor(p.origem, p.coluna);
    }
    return partes.join(u'|');
}

// The index is not checked: the caller must keep it within 0 to 57, as the comparison does by
// capping its loop at the table's size.
QString RotuloChaveHomologacao(int posicao) { return QString::fromUtf8(kPosicoes[posicao].rotulo); }

std::vector<DivergenciaChave> ComparaChavesHomologacao(const QStringList& homologada, const QStringList& atual)
{
    std::vector<DivergenciaChave> divergencias;
    if (homologada.size() != atual.size()) {
        // With different counts the positions no longer line up, so no value is compared. For 58
        // values against 57 the texts are "57" and "56"; a key never stored has no values and
        // gives "-1".
        divergencias.push_back({kRotuloQuantidadeChave, QString::number(homologada.size() - 1),
                                QString::number(atual.size() - 1)});
        return divergencias;
    }
    for (int i = 0; i < std::min<int>(int(atual.size()), kTamanhoChave); ++i)
        if (homologada[i] != atual[i])
            divergencias.push_back({RotuloChaveHomologacao(i), homologada[i], atual[i]});
    return divergencias;
}

}  // namespace zelva::boletos
