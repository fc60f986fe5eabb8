#include "payables/TituloPagarRegras.h"

#include <vector>

namespace zelva {
namespace {

// The latest approval row of a kind of the title: its user, or its time.
QString ultimaAprovacao(const char* tipo, bool data)
{
    const QString t = QString::fromLatin1(tipo);
    const QString valor = data ? QStringLiteral("TO_CHAR(A.DATA, 'DD/MM/YYYY HH24:MI:SS')") : QStringLiteral("A.USUARIO");
    return QStringLiteral("(SELECT MAX(") + valor
           + QStringLiteral(") FROM ZELVA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
                            " AND A.TIPO = '")
           + t
           + QStringLiteral("' AND A.ID_TITULO_PAGAR_APROVACAO = (SELECT MAX(B.ID_TITULO_PAGAR_APROVACAO)"
                            " FROM ZELVA_FIN.TITULO_PAGAR_APROVACAO B WHERE B.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
                            " AND B.TIPO = '")
           + t + QStringLiteral("'))");
}

QString contaAprovacoes(const char* tipo)
{
    return QStringLiteral("(SELECT COUNT(*) FROM ZELVA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR ="
                          " T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = '")
           + QString::fromLatin1(tipo) + QStringLiteral("')");
}

// One search block per line: the search rewrites every "=" of the line.
const char* const kCondicoesPesquisa[] = {
    "T.NUMERO_TITULO = ::NUMERO_TITULO",
    "T.SEQUENCIAL_TITULO_PAGAR = ::CHAVE",
    "E.CODIGO_ESPECIE = ::CODIGO_ESPECIE",
    "T.NUMERO_TITULO_BANCO = ::NUMERO_TITULO_BANCO",
    "NVL(C.NOME, F.RAZAO_SOCIAL) = ::FAVORECIDO",
    "F.NOME_FANTASIA = ::NOME_FANTASIA",
    "TRUNC(T.DATA_EMISSAO) = ::DATA_EMISSAO",
    "TRUNC(T.DATA_VENCIMENTO) = ::DATA_VENCIMENTO",
    "TRUNC(T.DATA_BAIXA) = ::DATA_BAIXA",
    "T.VALOR = ::VALOR",
    "TO_CHAR(T.CODIGO_FORNECEDOR) = ::CODIGO_FORNECEDOR",
};

}  // namespace

const std::vector<CampoPesquisa>& CamposPesquisaTituloPagar()
{
    static const std::vector<CampoPesquisa> campos = {
        {"Numero_Titulo", "NUMERO_TITULO", CampoPesquisa::Texto},
        {"Sequencial_Titulo_Pagar", "CHAVE", CampoPesquisa::Numero},
        {"Codigo_Especie", "CODIGO_ESPECIE", CampoPesquisa::Texto},
        {"Numero_Titulo_Banco", "NUMERO_TITULO_BANCO", CampoPesquisa::Texto},
        {"Favorecido", "FAVORECIDO", CampoPesquisa::Texto},
        {"Nome_Fantasia_Fornecedor", "NOME_FANTASIA", CampoPesquisa::Texto},
        {"Data_Emissao", "DATA_EMISSAO", CampoPesquisa::Data},
        {"Data_Vencimento", "DATA_VENCIMENTO", CampoPesquisa::Data},
        {"Data_Baixa", "DATA_BAIXA", CampoPesquisa::Data},
        {"Valor", "VALOR", CampoPesquisa::Numero},
        {"Código Fornecedor", "CODIGO_FORNECEDOR", CampoPesquisa::Texto},
    };
    return campos;
}

QStringList BlocosTituloPagar()
{
    QStringList blocos{QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B"), QStringLiteral("CRITERIO-C"),
                       QStringLiteral("CRITERIO-D"), QStringLiteral("CRITERIO-F"), QStringLiteral("CRITERIO-U"),
                       QStringLiteral("CRITERIO-U2"), QStringLiteral("CRITERIO-E"), QStringLiteral("CRITERIO-R")};
    for (int i = 0; i < int(CamposPesquisaTituloPagar().size()); ++i)
        blocos.append(BlocoPesquisa(i));
    return blocos;
}

QString SqlTituloPagar()
{
    QString sql = QStringLiteral(
        "/*PRG #4043*/\n"
        "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, T.CODIGO_FORNECEDOR, T.CODIGO_CLIENTE,\n"
        "       T.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE_TITULO, T.NUMERO_TITULO,\n"
        "       T.NUMERO_TITULO_BANCO, T.CODIGO_INDICE, T.DATA_EMISSAO, T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO,\n"
        "       T.DATA_DESCONTO, T.DATA_BAIXA, T.VALOR, T.VALOR_PAGO, T.MULTA, T.MORA_DIARIA, T.DESCONTO, T.DESCONTO_DIARIO,\n"
        "       T.ABATIMENTO, T.DESPESAS, T.TAXA_BOLETO, T.TIPO_DESCONTO, DECODE(T.TIPO_DESCONTO, 'P', '%', '$') DESC_TIPO_DESCONTO,\n"
        "       T.SITUACAO_APROVACAO, DECODE(T.SITUACAO_APROVACAO, 'N', 'Pendente', 'V', 'Vistado', 'A', 'Aprovado',\n"
        "       'R', 'Não Aprovado') SITUACAO, T.USUARIO_CRIACAO, T.DATA_CRIACAO, T.CODIGO_USUARIO, T.USUARIO_REDIRECIONAMENTO,\n"
        "       T.DATA_REDIRECIONAMENTO, T.ORIGEM, T.SEQUENCIAL_NOTA_ENTRADA, T.DOCUMENTO, T.CODIGO_FAVORECIDO,\n"
        "       SUBSTR(T.OBSERVACAO, 1, 255) OBSERVACAO,\n"
        "       ZELVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) VALOR_LIQUIDO,\n"
        "       ZELVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) VALOR_ATUALIZADO,\n"
        "       ROUND(ZELVA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE), 2) VALOR_LIQUIDO_DOLAR,\n"
        "       ZELVA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) VALOR_ABERTO,\n"
        "       NVL(C.NOME, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR, F.NOME_FANTASIA NOME_FANTASIA_FORNECEDOR,\n"
        "       F.CNPJ_CPF CGC_FORNECEDOR, DECODE(T.CODIGO_CLIENTE, NULL, F.TIPO_PESSOA, 'J') TIPO_PESSOA_FORNECEDOR,\n"
        "       EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, LOC.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL,\n");
    sql += QStringLiteral("       ") + ultimaAprovacao("V", false) + QStringLiteral(" USUARIO_VISTO,\n");
    sql += QStringLiteral("       ") + ultimaAprovacao("V", true) + QStringLiteral(" DATA_VISTO,\n");
    sql += QStringLiteral("       ") + ultimaAprovacao("A", false) + QStringLiteral(" USUARIO_APROVACAO,\n");
    sql += QStringLiteral("       ") + ultimaAprovacao("A", true) + QStringLiteral(" DATA_APROVACAO,\n");
    sql += QStringLiteral("       ") + contaAprovacoes("A") + QStringLiteral(" EXISTE_APROVACAO,\n");
    sql += QStringLiteral("       ") + contaAprovacoes("V") + QStringLiteral(" EXISTE_VISTO,\n");
    sql += QStringLiteral(
        "       CASE WHEN T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO IP\n"
        "            WHERE IP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND IP.RETORNO IS NULL) THEN 1 ELSE 0 END RETORNO,\n"
        "       :ABERTO P_ABERTO, :VENCIDO P_VENCIDO, :LIQUIDADO P_LIQUIDADO, :CHAVE P_CHAVE, :HOJE P_HOJE,\n"
        "       :USUARIO USUARIO, :EMPRESA P_EMPRESA, :RETORNO_PAGFOR P_RETORNO_PAGFOR\n"
        "  FROM ZELVA_FIN.TITULO_PAGAR T, ZELVA_FIN.ESPECIE_TITULO E, ZELVA_MAT.FORNECEDOR F, ZELVA_FIN.CLIENTE C,\n"
        "       ZELVA_FIS.EMPRESA EMP, ZELVA_FIS.EMPRESA LOC\n"
        " WHERE E.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
        "   AND F.CODIGO_FORNECEDOR(+) = T.CODIGO_FORNECEDOR\n"
        "   AND C.CODIGO_CLIENTE(+) = T.CODIGO_CLIENTE\n"
        "   AND EMP.CODIGO_EMPRESA(+) = T.CODIGO_EMPRESA\n"
        "   AND LOC.CODIGO_EMPRESA(+) = T.CODIGO_EMPRESA_LOCAL\n"
        "   AND ZELVA.PERMISSAO_EMPRESA(T.CODIGO_EMPRESA) = 1\n"
        "   AND ZELVA.PERMISSAO_EMPRESA(NVL(T.CODIGO_EMPRESA_LOCAL, T.CODIGO_EMPRESA)) = 1\n"
        "   /*CRITERIO-A(R) AND T.DATA_BAIXA IS NULL CRITERIO-A(R)*/\n"
        "   /*CRITERIO-B(R) AND T.DATA_VENCIMENTO >= ::HOJE CRITERIO-B(R)*/\n"
        "   /*CRITERIO-C(R) AND T.DATA_VENCIMENTO < ::HOJE CRITERIO-C(R)*/\n"
        "   /*CRITERIO-D(R) AND T.DATA_BAIXA > TO_DATE('01/01/1500', 'DD/MM/YYYY') CRITERIO-D(R)*/\n"
        "   /*CRITERIO-F(R) AND (T.DATA_VENCIMENTO >= ::HOJE OR T.DATA_BAIXA IS NOT NULL) CRITERIO-F(R)*/\n"
        "   /*CRITERIO-U(R) AND T.USUARIO_CRIACAO = ::USUARIO CRITERIO-U(R)*/\n"
        "   /*CRITERIO-U2(R) AND T.SEQUENCIAL_ESPECIE_TITULO IN (SELECT EU.SEQUENCIAL_ESPECIE_TITULO\n"
        "        FROM ZELVA_FIN.ESPECIE_TITULO_USUARIO EU WHERE EU.USUARIO = UPPER(TRIM(::USUARIO))) CRITERIO-U2(R)*/\n"
        "   /*CRITERIO-E(R) AND T.CODIGO_EMPRESA = ::EMPRESA CRITERIO-E(R)*/\n"
        "   /*CRITERIO-R(R) AND T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO IR\n"
        "        WHERE IR.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND IR.RETORNO IS NULL) CRITERIO-R(R)*/\n");
    for (int i = 0; i < int(std::size(kCondicoesPesquisa)); ++i) {
        const QString bloco = BlocoPesquisa(i);
        sql += QStringLiteral("   /*") + bloco + QStringLiteral("(R) AND ") + QString::fromLatin1(kCondicoesPesquisa[i])
               + QLatin1Char(' ') + bloco + QStringLiteral("(R)*/\n");
    }
    sql += QStringLiteral("/* Clausula WHERE */\n/* Clausula ORDER BY */\n ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR\n");
    return sql;
}

QStringList OperadoresPesquisa(int campo)
{
    const auto& campos = CamposPesquisaTituloPagar();
    const bool existe = campo >= 0 && campo < int(campos.size());
    return zelva::OperadoresPesquisa(existe ? campos[std::size_t(campo)].tipo : CampoPesquisa::Texto);
}

}  // namespace zelva
