#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QStringList>

#include "frame/layout/RecordLine.h"
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"

// What every return reader shares: the host form's result dataset, the lines
// of the file read by field name through the record tables of the layout
// layer, the conversions, the item look-ups and the refusal of a remittance
// file. A reader is a body run by executaLeitura; the frame guarantees the
// host never sees half a file.
namespace zelva {
class TF_Processar_Retorno;
class TField;
class TQuery;
}  // namespace zelva

namespace zelva::retorno {

using layout::Field;
using layout::RecordKind;
using layout::RecordLine;

// Bad input in a return file: the text names the line, the field and its
// positions ("Linha 3, Valor pago (posições 163-177): "12A4" não é numérico").
using ERetornoInvalido = layout::ELayoutError;

// One line of the file as read, without its line end; numero is 1-based.
// Its fields are read through the table of its record kind (registro()).
// The lines of a file share its text and each knows where it lies in it:
// its own text is cut out as it is read, so that a file of 100,000 lines is
// not held in memory a second time, line by line.
class Linha {
public:
    Linha(QString texto, int numero);
    // What the lines of one file share: its text.
    struct Arquivo;
    Linha(std::shared_ptr<const Arquivo> arquivo, qsizetype inicio, int tamanho, int numero)
        : m_arquivo(std::move(arquivo)), m_inicio(inicio), m_tamanho(tamanho), m_numero(numero)
    {
    }

    [[nodiscard]] QString texto() const;
    [[nodiscard]] int numero() const { return m_numero; }
    [[nodiscard]] int tamanho() const { return m_tamanho; }

    // The line read as a record of the kind. Banks and mail systems trim
    // the blanks that end a record, so what lies past the end of a short
    // line reads blank: a trimmed file reads as the whole one.
    [[nodiscard]] RecordLine registro(const RecordKind& kind) const { return RecordLine(kind, texto(), m_numero); }

    // For a failure of the whole line: "Linha n: porque".
    [[noreturn]] void falha(const QString& porque) const;

private:
    std::shared_ptr<const Arquivo> m_arquivo;
    qsizetype m_inicio = 0;
    int m_tamanho = 0;
    int m_numero;
};

// The table of a record that only a reader reads (no writer of ours lays
// it out): the fields it reads, in order, and what lies between them, named
// by its place ("Reserva 23-37"), up to the record's length.
class LeiauteRetorno {
public:
    LeiauteRetorno(std::string_view nome, int tamanho, const std::vector<Field>& campos);
    LeiauteRetorno(const LeiauteRetorno&) = delete;
    LeiauteRetorno& operator=(const LeiauteRetorno&) = delete;

    [[nodiscard]] const RecordKind& kind() const { return m_kind; }
    operator const RecordKind&() const { return m_kind; }

private:
    std::deque<std::string> m_reservas;  // the names of the places between fields
    RecordKind m_kind;
};

// conversions

// A look-up key: the number of the text, or nothing when it holds no number
// (empty, a letter, more than 18 digits after the leading zeros). Leading
// zeros are the field's filling, so a 20- or 24-digit item number
// zero-filled by the bank is a key. Nothing is "not found".
[[nodiscard]] std::optional<std::int64_t> chave(const QString& texto);

enum class FormatoData {
    DDMMAAAA,
    AAAAMMDD,
    DDMMAA,     // two-digit year placed by the window below
    AAMMDD,     // the same
    DDMMAA20,   // two-digit year taken as 20AA
};

// The year of two digits within 50 years of the reference year: with 2026,
// "76" is 1976 and "75" 2075.
[[nodiscard]] int anoJanela(int doisDigitos, int anoReferencia);

// A date field in the form the reader's bank writes it (the tables keep
// some dates as plain digits). Nothing when it is blank or all zeros (the
// bank's "no date"); a field that is neither that nor a real day raises
// naming the line and field. anoReferencia (the current year) places
// two-digit years.
[[nodiscard]] std::optional<TDateTime> data(const RecordLine& r, std::string_view campo, FormatoData formato,
                                            int anoReferencia = 0);
// A due date: as data(), but a field that is no date is nothing too, and
// the reading goes on; the due date only informs the row.
[[nodiscard]] std::optional<TDateTime> dataVencimento(const RecordLine& r, std::string_view campo,
                                                      FormatoData formato, int anoReferencia = 0);
// Whether the field is blank or all zeros, without converting it.
[[nodiscard]] bool dataZerada(const RecordLine& r, std::string_view campo);

// The file's first line must be its header (record kind "0" in the
// layout's field): a file that starts anywhere else is no return of the
// bank's, and its confirmation kind would be read from a record. Raises
// ERetornoInvalido naming the line and the field.
void exigeHeaderArquivo(const RecordLine& cabecalho, std::string_view tipoRegistro);

// item look-ups

struct ItemTitulo {
    std::int64_t sequencialTituloPagar = 0;
    std::int64_t idTituloPagarModalidade = 0;
};

// The look-ups of the readers on the alias "Data_Base", each statement
// carrying the reader's tag ("/*PRG #8027*/"; empty for none), keys bound.
// Items whose RETORNO is 'O' are never found again. A key that matches no
// row is "not found"; a database failure raises EDatabaseError naming the
// line and the key, and ends the reading: a silent "not found" would drop
// the record while processing stays enabled. From the first look-up to the
// locator's end they run in one read transaction (TReadTransaction), so a
// locator lives only while the file is read, never while the user is asked.
class Localizador {
public:
    explicit Localizador(QString tag);
    ~Localizador();
    Localizador(const Localizador&) = delete;
    Localizador& operator=(const Localizador&) = delete;

    // ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO by SEQUENCIAL_ITEM_PAGAMENTO.
    [[nodiscard]] std::optional<ItemTitulo> itemTitulo(const Linha& l, std::int64_t sequencial);
    // ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA by ID_ITEM_PAGAMENTO_TRANSF: the key.
    [[nodiscard]] std::optional<std::int64_t> itemTransferencia(const Linha& l, std::int64_t sequencial);
    // ZELVA_FIN.TITULO_PAGAR_MODALIDADE by CODIGO_RASTREAMENTO: its
    // ID_TITULO_PAGAR_MODALIDADE.
    [[nodiscard]] std::optional<std::int64_t> rastreamento(const Linha& l, const QString& codigo);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// the result rows

// Writes the rows of Q_Retorno. Text longer than its column keeps its first
// characters (the dataset cuts it); text that a numeric or date column does
// not take raises ERetornoInvalido naming the line and the column or field.
class Resultado {
public:
    explicit Resultado(TQuery& q) : m_q(q) {}
    // Starts a row for the record on line l.
    void nova(const Linha& l);
    void texto(const char* coluna, const QString& valor);
    // The field's text (trimmed) into the column; a numeric column that does
    // not take it names the field.
    void campo(const char* coluna, const RecordLine& r, std::string_view campo);
    void inteiro(const char* coluna, std::int64_t valor);
    void valor(const char* coluna, Currency valor);
    // Nothing empties the column.
    void data(const char* coluna, std::optional<TDateTime> valor);
    void limpa(const char* coluna);
    void grava();
    [[nodiscard]] int gravadas() const { return m_gravadas; }

    // The column by its name, found once per reading.
    [[nodiscard]] TField& coluna(const char* nome);

private:
    TQuery& m_q;
    const Linha* m_linha = nullptr;
    int m_gravadas = 0;
    std::vector<std::pair<const char*, TField*>> m_colunas;
    std::size_t m_proxima = 0;
};

// the reading

inline constexpr const char* kConfirmacaoPagamentos = "Confirmação de Pagamentos";
inline constexpr const char* kConfirmacaoAgendamento = "Confirmação de Agendamento";
inline constexpr const char* kConsistenciaArquivo = "Consistência de Arquivo";

// One reading of one file on the host form.
class Leitura {
public:
    Leitura(TF_Processar_Retorno& form, std::vector<Linha> linhas, int anoReferencia);

    [[nodiscard]] TF_Processar_Retorno& form() { return m_form; }
    // The lines of the first pass; N is their count.
    [[nodiscard]] const std::vector<Linha>& linhas() const { return m_linhas; }
    [[nodiscard]] int N() const { return int(m_linhas.size()); }
    // The current year, for two-digit years.
    [[nodiscard]] int anoReferencia() const { return m_anoReferencia; }
    [[nodiscard]] Resultado& resultado() { return m_resultado; }

    // Refuses the first line longer than the layout's record, naming it: a
    // longer line has its fields out of place (a character the file lost
    // or gained), and reading them would match the wrong item or none.
    void confereTamanho(const RecordKind& registro) const;

    // TipoConfirmacao and the caption of Label8 together; the caption alone.
    void confirmacao(int tipo, const char* legenda);
    void legenda(const char* texto);
    void processa(bool habilitado);

    // The refusal of a remittance given as a return: the warning, then the
    // silent abort. Q_Retorno stays empty and processing disabled.
    [[noreturn]] void recusaRemessa();
    // The refusal of a file that is not whole (no trailer, counts that are
    // not what was read): the warning naming what is missing, then the
    // silent abort, as recusaRemessa.
    [[noreturn]] void recusaIncompleto(const QString& falta);

    // A record whose number matches no payment awaiting its return (or
    // none the readers can look up): listed, by its number (without the
    // zeros that fill it on the left; "(sem número)" for none) and line,
    // when the reading ends.
    void naoEncontrado(const Linha& l, const QString& numero);
    [[nodiscard]] const QStringList& naoEncontrados() const { return m_naoEncontrados; }

private:
    TF_Processar_Retorno& m_form;
    std::vector<Linha> m_linhas;
    int m_anoReferencia;
    Resultado m_resultado;
    QStringList m_naoEncontrados;
};

// The file must end with its trailer: the last line that is not blank has
// the record kind "9" (the field "Tipo de registro" of the table). Refuses
// the file otherwise (Leitura::recusaIncompleto).
void exigeTrailer(Leitura& leitura, const RecordKind& registro);

// The last line of the file that is not blank (a transfer may add blank
// lines at the end), or nullptr for a file of blank lines.
[[nodiscard]] const Linha* ultimaLinha(const std::vector<Linha>& linhas);

inline constexpr const char* kMensagemRemessa = "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!";

// The lines of a return file: split at CR LF, LF or a lone CR; a last line
// without a line end counts, a line end at the very end opens none, and the
// DOS end-of-file mark (Ctrl-Z) ends the text. The banks send Windows-1252;
// a file that a mail system or an editor saved as UTF-8 is read as such, so
// that each character still takes one position. An unreadable path raises
// EInOutError naming it.
[[nodiscard]] std::vector<Linha> leLinhas(const QString& caminho);

// Resets Q_Retorno (its placeholder row deleted), reads the file named in
// Edit2 (an empty one is refused as incomplete), repaints the form and runs
// the reader's body; then moves Q_Retorno to its first row and lists the
// records that matched no payment in one warning. Whatever the body raises,
// the silent abort included, Q_Retorno is emptied and processing disabled
// before the exception travels on, so a bad record never leaves the rows
// before it for the host to apply.
void executaLeitura(TF_Processar_Retorno& form, const std::function<void(Leitura&)>& corpo);
// The same with the reference year given (tests); the other takes today's.
void executaLeitura(TF_Processar_Retorno& form, int anoReferencia, const std::function<void(Leitura&)>& corpo);

// Empties Q_Retorno: closed, reopened, the host's placeholder row deleted.
void reiniciaRetorno(TQuery& Q_Retorno);

}  // namespace zelva::retorno
