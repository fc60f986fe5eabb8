// Times 100,000 bar code + digitable line computations with each npm boleto
// library, through its documented API, on Bradesco (237) titles whose due
// date, amount and nosso número change from one title to the next.
// Usage: node boleto_bench.mjs <folder where package.json's packages are installed>
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';

const folder = resolve(process.argv[2] ?? '.');
const require = createRequire(join(folder, 'package.json'));
const N = 100000;
const day = 24 * 3600 * 1000;
// Due dates over 400 days from here; gerar-boletos refuses a year
// from 2024 on, so theirs start in 2022 (same factor arithmetic, no restart).
const from2025 = Date.UTC(2025, 1, 1);
const from2022 = Date.UTC(2022, 1, 1);

function dueDate(i, base = from2025) { return new Date(base + (i % 400) * day); }
function nossoNumero(i, width) { return String(10000000 + i).padStart(width, '0'); }
function cents(i) { return 100 + i; }
// gerar-boletos reads its dates month first.
function mmddyyyy(d) {
  const p = (n) => String(n).padStart(2, '0');
  return `${p(d.getUTCMonth() + 1)}-${p(d.getUTCDate())}-${d.getUTCFullYear()}`;
}

// Each entry: prepare(i) builds the input outside the clock; run(input)
// returns [barCode, line].
const libraries = [
  {
    name: 'node-boleto',
    // The library computes both when the boleto is constructed.
    prepare(i) {
      return {
        banco: 'bradesco', data_emissao: new Date(from2025), data_vencimento: dueDate(i), valor: cents(i),
        nosso_numero: nossoNumero(i, 11), numero_documento: String(i), cedente: 'Empresa', cedente_cnpj: '43576788000191',
        agencia: '0101', codigo_cedente: '0326446', carteira: '09',
      };
    },
    setUp() { this.Boleto = require('node-boleto').Boleto; },
    run(input) { const b = new this.Boleto(input); return [b.barcode_data, b.linha_digitavel]; },
  },
  {
    name: 'gerar-boletos',
    setUp() { this.lib = require('gerar-boletos'); },
    prepare(i) {
      const { Boletos, Bancos } = this.lib;
      const g = new Boletos({
        banco: new Bancos.Bradesco(),
        pagador: { nome: 'Pagador', RegistroNacional: '12345678', endereco: {} },
        instrucoes: [],
        beneficiario: {
          nome: 'Empresa', cnpj: '43576788000191', endereco: {},
          dadosBancarios: { carteira: '09', agencia: '0101', agenciaDigito: '5', conta: '0326446', contaDigito: '0',
                            nossoNumero: nossoNumero(i, 11), nossoNumeroDigito: '0' },
        },
        boleto: { numeroDocumento: String(i), especieDocumento: 'DM', valor: cents(i) / 100,
                  datas: { vencimento: mmddyyyy(dueDate(i, from2022)), processamento: '02-01-2022', documentos: '02-01-2022' } },
      });
      g.gerarBoleto();
      return g;
    },
    run(g) { return [g.banco.geraCodigoDeBarrasPara(g.boletoInfo), g.boletoInfo.getLinhaDigitavelFormatado().linha]; },
  },
];

for (const lib of libraries) {
  try {
    lib.setUp();
    const inputs = Array.from({ length: N }, (_, i) => lib.prepare(i));
    let sink = 0;
    const warm = Math.min(N, 10000);
    for (let i = 0; i < warm; ++i) sink += lib.run(inputs[i])[0].length;
    let best = Infinity;
    let sample;
    for (let round = 0; round < 3; ++round) {
      const start = process.hrtime.bigint();
      for (let i = 0; i < N; ++i) {
        const [codigo, linha] = lib.run(inputs[i]);
        sink += codigo.length + linha.length;
        if (i === 0) sample = [codigo, linha];
      }
      best = Math.min(best, Number(process.hrtime.bigint() - start));
    }
    // One line per library, read by compare-boleto-npm: name, ns per boleto.
    console.log(`npm ${lib.name} ${(best / N).toFixed(1)} ns/boleto  sample ${sample[0]} | ${sample[1]}  (${sink})`);
  } catch (e) {
    console.log(`npm ${lib.name} failed: ${e.message}`);
  }
}
