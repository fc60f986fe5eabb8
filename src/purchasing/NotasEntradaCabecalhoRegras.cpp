/*
 * Decides what the note header accepts and which tabs, groups and panels the editor shows, and
 * reads the database rows behind those choices. Readers such as ParametroEnergia and
 * LeFlagsCategoria turn one row into an optional struct, empty when there is no row, in the form
 * that DecidePainelEnergia and MostraFolders take. Those two, like the other deciding functions,
 * run no query and get all they need as arguments. Nothing is kept between calls, so a tab's
 * earlier state counts only when the caller passes it in.
 */
#include "purchasing/NotasEntradaCabecalhoRegras.h"

#include "frame/DatabaseRoutines.h"

namespace zelva::cabecalho_nota {

namespace {

// Keeps a NULL column apart from a stored 0, which toInt alone would merge.
std::optional<int> inteiroOuNada(const QVariant& valor)
{
    if (valor.isNull())
        return std::nullopt;
    return valor.toInt();
}

bool vazioOuZero(const std::optional<int>& valor) { return !valor || *valor == 0; }

// Fills only a gap, and only with a usable parameter: a note value of 0 with parameter 3 becomes
// 3, a note value of 2 stays 2, and with parameter 0 an empty value stays empty.
void padrao(std::optional<int>& nota, const std::optional<int>& parametro)
{
    if (vazioOuZero(nota) && parametro && *parametro > 0)
        nota = parametro;
}

}  // namespace

std::optional<QString> RecusaNcm(const QString& ncm)
{
    // The prefix is tested on the text as typed, before any reduction to digits, and spares the
    // query.
    if (ncm.startsWith(QStringLiteral("99")))
        return std::nullopt;
    // Both sides reduced to digits: a code typed as "0201.10.00" is the
    // stored "02011000" (or "0201.10.00").
    const std::vector<QVariant> linha =
        PegaLinhaConsulta(QStringLiteral("SELECT /*PRG#6775*/ 1 FROM ZELVA_FIS.CLASSIFICACAO_FISCAL\n"
                                         " WHERE ZELVA.SO_NUMERO(CODIGO_NCM) = ZELVA.SO_NUMERO(:NCM)"),
                          {{QStringLiteral("NCM"), ncm}});
    if (!linha.empty())
        return std::nullopt;
    return QStringLiteral("NCM desconhecido! Favor informar um NCM que já esteja no cadastro de Classificação Fiscal!");
}

// Both bounds are exclusive refusals: 100 passes and 100.01 does not, 0 passes and -0.01 does not.
std::optional<QString> RecusaIcmsDiferido(const std::optional<Decimal>& percentual)
{
    if (!percentual)
        return std::nullopt;
    if (*percentual > Decimal::fromInteger(100))
        return QStringLiteral("Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!");
    if (*percentual < Decimal::fromInteger(0))
        return QStringLiteral(
            "Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!");
    return std::nullopt;
}

std::optional<QString> RecusaCfopEspecie(const QString& cfop)
{
    // Only presence is checked, and blanks count as missing; whether the CFOP exists is not looked
    // up.
    if (!cfop.trimmed().isEmpty())
        return std::nullopt;
    return QStringLiteral("Atenção! Não é possível gravar sem informar o \"CFOP\", verifique. !");
}

bool UsuarioAutorizadoAlterarNotas()
{
    const std::vector<QVariant> linha =
        PegaLinhaConsulta(QStringLiteral("SELECT /*PRG#6775*/ NVL(ALTERAR_VALOR_NOTA, 0) FROM ZELVA_RH.FUNCIONARIO\n"
                                         " WHERE USERNAME = TRIM(USER)"),
                          {});
    return !linha.empty() && linha[0].toInt() == 1;
}

Currency SomaIcmsSt(qint64 sequencialNota)
{
    // SUM over no items still returns one row, holding NULL, so it is the NVL around the SUM that
    // gives 0 for a note without items.
    const std::vector<QVariant> linha =
        PegaLinhaConsulta(QStringLiteral("SELECT /*PRG#6775*/ NVL(SUM(VALOR_ICMS_ST), 0) FROM ZELVA_MAT.ITEM_ENTRADA\n"
                                         " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                          {{QStringLiteral("NOTA"), sequencialNota}});
    return linha.empty() ? Currency{} : Currency::fromValue(linha[0]);
}

bool ModeloEnergia(const QString& modelo)
{
    // The comparison is on text, so surrounding blanks are dropped but the leading zero matters:
    // "06" matches and "6" does not.
    const QString codigo = modelo.trimmed();
    return codigo == QLatin1String("06") || codigo == QLatin1String("28") || codigo == QLatin1String("29");
}

PainelEnergia DecidePainelEnergia(const QString& modelo, const LigacaoTensao& nota,
                                  const std::optional<LigacaoTensao>& parametro)
{
    if (!ModeloEnergia(modelo))
        return PainelEnergia{false, LigacaoTensao{0, 0}};
    PainelEnergia painel{true, nota};
    // Without a parameter row the panel still shows, with the note's own values, empty ones
    // included.
    if (parametro) {
        padrao(painel.valores.tipoLigacao, parametro->tipoLigacao);
        padrao(painel.valores.grupoTensao, parametro->grupoTensao);
    }
    return painel;
}

std::optional<LigacaoTensao> ParametroEnergia(int empresa)
{
    const std::vector<QVariant> linha =
        PegaLinhaConsulta(QStringLiteral("SELECT /*PRG#6775*/ CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO\n"
                                         "  FROM ZELVA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :EMPRESA"),
                          {{QStringLiteral("EMPRESA"), empresa}});
    if (linha.empty())
        return std::nullopt;
    return LigacaoTensao{inteiroOuNada(linha[0]), inteiroOuNada(linha[1])};
}

bool ChaveAcessoEditavel(int imprimeNota, int eletronico) { return imprimeNota == 0 && eletronico == 1; }

std::optional<bool> DataEntradaHabilitada(const EstadoDataEntrada& estado)
{
    // These cases come first because an empty result means "leave the field alone", which differs
    // from false, "disable it".
    if (!estado.vencimentosAbertos || estado.descOrigem == QLatin1String("DEVOLUCAO")
        || estado.situacaoNfe == QLatin1String("A"))
        return std::nullopt;
    return !estado.possuiVencimento && !estado.possuiItemMaterial;
}

namespace {

bool origemServico(const QString& origem) { return origem == QLatin1String("F") || origem == QLatin1String("E"); }

}  // namespace

// Works on its own copy of the tabs, so the tax and freight tabs come back as passed. Exactly one
// of the item tabs set here ends up open: a service note with species items gets especie, one
// without gets descricao.
Abas EscolheAbaItens(const NotaAbas& nota, Abas abas)
{
    if (nota.devolucao) {
        abas.itens = abas.descricao = abas.especie = false;
        abas.devolucao = true;
        return abas;
    }
    abas.devolucao = false;
    if (!origemServico(nota.origem)) {
        abas.itens = true;
        abas.descricao = abas.especie = false;
    } else {
        abas.itens = false;
        abas.especie = nota.automatica;
        abas.descricao = !nota.automatica;
    }
    return abas;
}

DecisaoFolders MostraFolders(const NotaAbas& nota, const std::optional<FlagsCategoria>& categoria, const Abas& atuais)
{
    // Without a category the tabs go back untouched and the other fields keep their defaults;
    // cliente stays empty, so a caller can tell "unknown" from "supplier".
    DecisaoFolders d;
    d.abas = atuais;
    if (!categoria)
        return d;
    const FlagsCategoria& c = *categoria;
    const bool servico = origemServico(nota.origem);
    d.categoriaEncontrada = true;
    if (nota.editando)
        d.imprimeNota = c.imprimeNotaDevolucao;

    // The branches set different tabs. Without stock or complement only itens is closed, and
    // descricao and especie keep the state they came with, which the itensServico rule further
    // down then reads.
    Abas& a = d.abas;
    if (nota.devolucao) {
        a.itens = a.descricao = a.especie = false;
        a.devolucao = true;
    } else if (c.estoque != 1 && c.notaComplemento != 1) {
        a.itens = false;
    } else if (!servico) {
        a.itens = true;
    } else {
        a.itens = false;
        a.especie = nota.automatica;
        a.descricao = !nota.automatica;
    }

    // An import, or a flagged "M" note, opens the whole transport panel; another non-service note
    // closes the group; a service note gets the panel without the transport modality.
    d.complemento = true;
    if (!servico && (c.importacao == 1 || (c.registro88Grf == 1 && nota.origem == QLatin1String("M")))) {
        d.transporte = true;
        d.transporteEditavel = true;
        d.camposTransporte = CamposTransporte::Todos;
        d.painelComplemento = true;
        d.ordemCompra = c.importacao != 1;
    } else if (!servico) {
        d.complemento = false;
        d.limpaTransporte = nota.editando;
    } else {
        d.transporte = true;
        d.camposTransporte = CamposTransporte::SemModalidadeTransporte;
    }
    // Must follow the choice above, since it reopens the group that a non-service note has just
    // closed. A freight category on an ordinary "M" note thus shows the freight modality alone,
    // not editable.
    if (c.frete == 1 && !d.transporte) {
        d.complemento = true;
        d.transporte = true;
        d.transporteEditavel = false;
        d.camposTransporte = CamposTransporte::SoModalidadeFrete;
    }

    a.rateioFrete = false;
    // Any non-zero livroFiscal opens the tax tab, but only the value 1 opens its ICMS group.
    a.impostos = c.livroFiscal != 0 || c.contaDebito != 0;
    a.grupoIcms = c.livroFiscal == 1;
    a.grupoIcmsAlto = (c.contaDebito == 1 && nota.origem == QLatin1String("M")) || servico || nota.devolucao;
    a.grupoOutros = c.contaDebito == 1 || servico || nota.devolucao;

    d.ocultaEmpenho = nota.objetoCustoEntrada && c.objetoCustoItem == 1;
    d.cliente = nota.devolucao || c.devolucao == 1;
    d.limpaOutraParte = !nota.aprovacao;

    // Must come after the tab choices, because it reads descricao and especie as they now stand.
    // An "M" note with estoque 1 and servicos 1, those two tabs being closed, first gets itens
    // open; here itensServico opens and itens closes, so the two material tabs never show
    // together.
    a.itensServico =
        (c.servicos == 1 && !a.descricao && !a.especie) || (c.frete == 1 && !a.devolucao && !a.descricao && !a.especie);
    if (a.itensServico)
        a.itens = false;
    return d;
}

std::optional<FlagsCategoria> LeFlagsCategoria(const QVariant& categoria)
{
    const std::vector<QVariant> l = PegaLinhaConsulta(
        QStringLiteral("SELECT /*PRG#6773*/ NVL(SERVICOS, 0), NVL(FRETE, 0), NVL(ESTOQUE, 0), NVL(LIVRO_FISCAL, 0),\n"
                       "       NVL(CONTA_DEBITO, 0), NVL(OBJETO_CUSTO_ITEM_NOTA_ENTRADA, 0), NVL(DEVOLUCAO, 0),\n"
                       "       NVL(IMPRIME_NOTA_DEVOLUCAO, 0), NVL(REGISTRO_88_GRF, 0), NVL(IMPORTACAO, 0),\n"
                       "       NVL(NOTA_COMPLEMENTO, 0)\n"
                       "  FROM ZELVA_MAT.CATEGORIA_NOTA_ENTRADA\n"
                       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA"),
        {{QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), categoria}});
    if (l.empty())
        return std::nullopt;
    // Columns are matched to fields by position. All are int, so a changed order in the SELECT or
    // in FlagsCategoria would still build and silently swap flags.
    return FlagsCategoria{l[0].toInt(), l[1].toInt(), l[2].toInt(), l[3].toInt(), l[4].toInt(), l[5].toInt(),
                          l[6].toInt(), l[7].toInt(), l[8].toInt(), l[9].toInt(), l[10].toInt()};
}

std::optional<CategoriaPermitida> LeCategoriaPermitida(const QVariant& categoria)
{
    // A NULL permission flag counts as unreserved. Only the value 1 leads to the user list, where
    // a listing for the session's USER is required.
    const std::vector<QVariant> l = PegaLinhaConsulta(
        QStringLiteral(
            "SELECT /*PRG#6773*/ C.DESCRICAO, NVL(C.NOTA_TRANSFERENCIA_ICMS, 0), NVL(C.POSSUI_REGIME_ESPECIAL, 0)\n"
            "  FROM ZELVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
            " WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA\n"
            "   AND C.ATIVA = 1\n"
            "   AND (NVL(C.UTILIZA_PERMISSAO_USUARIO, 0) = 0\n"
            "        OR (C.UTILIZA_PERMISSAO_USUARIO = 1\n"
            "            AND EXISTS (SELECT 1 FROM ZELVA_MAT.CATEGORIA_ENTRADA_USUARIO U\n"
            "                         WHERE U.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA\n"
            "                           AND U.USUARIO = USER)))"),
        {{QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), categoria}});
    if (l.empty())
        return std::nullopt;
    return CategoriaPermitida{l[0].toString(), l[1].toDouble(), l[2].toDouble()};
}

LayoutPais DecideLayoutPais(int codigoPais)
{
    if (codigoPais == 5860)
        return LayoutPais{true, QStringLiteral("IVA"), QStringLiteral("IVA"), false};
    return LayoutPais{false, QStringLiteral("ICMS/IPI/PIS/COFINS/ISS"), QStringLiteral("ICMS"), true};
}

QString TextoAlteracaoNumero(const QString& antigo, const QString& novo, const QString& usuario, const QString& data)
{
    // The pieces are joined as received, so the caller formats the date.
    return QStringLiteral("(Alteração) Numero Antigo da Nota: ") + antigo + QStringLiteral(" - ")
           + QStringLiteral("Numero Novo da Nota: ") + novo + QStringLiteral(" - Usuário: ") + usuario
           + QStringLiteral(" - Data: ") + data;
}

}  // namespace zelva::cabecalho_nota
