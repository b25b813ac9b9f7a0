#!/usr/bin/env python3
"""Writes the fuzz target's seed corpus into tests/fuzz/corpus/ (run it again after the volumes
or the fixtures change much). Each seed is: an options byte, the find text's length and bytes,
then a volume in code page 1251, as catalogue_fuzz.cpp reads its input."""
import pathlib

root = pathlib.Path(__file__).resolve().parents[2]
out = root / "tests" / "fuzz" / "corpus"

MESSAGES, MATCH_CASE, WHOLE_WORD = 1, 2, 4


def seed(name, options, findtext, volume, extra=0):
    data = findtext.encode("cp1251") if isinstance(findtext, str) else findtext
    body = volume.encode("cp1251") if isinstance(volume, str) else volume
    (out / name).write_bytes(bytes([options | (extra << 3), len(data)]) + data + body)


def slices(path, marker, starts, size=3000):
    """Pieces of a shipped volume of about `size` bytes, each from the start of the header that
    is the given fraction of the way through (0 keeps the preamble; 1 runs to the end)."""
    lines = (root / "data" / path).read_text(encoding="utf-8").splitlines(keepends=True)
    headers = [i for i, line in enumerate(lines) if marker in line]
    for fraction in starts:
        first = 0 if fraction == 0 else headers[min(int(fraction * len(headers)), len(headers) - 1)]
        piece, length = [], 0
        for line in lines[first:]:
            if length > size:
                break
            piece.append(line)
            length += len(line)
        if fraction == 1:  # the volume's own end, wherever the piece began
            piece = lines[-len(piece):]
        yield "".join(piece)


def main():
    out.mkdir(parents=True, exist_ok=True)
    for old in out.iterdir():
        old.unlink()

    finds = [("окно", 0), ("HWND", MATCH_CASE), ("hwnd", WHOLE_WORD), ("Описание:", MATCH_CASE | WHOLE_WORD)]
    for k, text in enumerate(slices("functions.txt", " Функция ", [0, 0.3, 0.7, 1])):
        find, options = finds[k]
        seed(f"functions-{k + 1}", options, find, text, extra=k * 5)
    finds = [("wm_", 0), ("WM_", MATCH_CASE), ("lParam", WHOLE_WORD), ("Сообщение:", MATCH_CASE)]
    for k, text in enumerate(slices("messages.txt", "Сообщение:", [0, 0.4, 0.8, 1])):
        find, options = finds[k]
        seed(f"messages-{k + 1}", MESSAGES | options, find, text, extra=k * 7)

    fixtures = root / "tests" / "fixtures"
    seed("fixture-functions", 0, "get", (fixtures / "functions.txt").read_text(encoding="utf-8"))
    seed("fixture-messages", MESSAGES, "wm_Key", (fixtures / "messages.txt").read_text(encoding="utf-8"))
    seed("fixture-search", WHOLE_WORD, "hwnd", (fixtures / "search.txt").read_text(encoding="utf-8"))

    # The line breaks and the header shapes a damaged volume may have, and no volume at all.
    seed("empty-volume", 0, "a", "")
    seed("breaks-crlf-cr", 0, "b", " Функция A\r\n b\r\r Функция B\r b\n\r Функция C\n\n")
    seed("nul-inside", 0, "x", b" \xd4\xf3\xed\xea\xf6\xe8\xff A\n x\n\x00 \xd4\xf3\xed\xea\xf6\xe8\xff B\n x\n")
    seed("names-short-or-none", MESSAGES, "Сообщение", "Сообщение:\nСообщение: \nСообщение: a\n"
         "Сообщение: ab Сообщение: cd\nx Сообщение: wm_A\n")
    seed("marker-at-end", 0, "Функция", "вступление Функция\n Функция\n Функция Функция X\nФункцияY")
    seed("yo-and-word-bytes", WHOLE_WORD, "ёж", " Функция Ёж\n ёж, ЁЖ и ёжик; Ђёж _ёж ёж_\n")
    # Cross-references: blanks around the heading and the names, empty pieces, a section that
    # ends the volume, names of topics and of nothing.
    seed("see-also", 0, "B", " Функция A\n     См. также:\n  B,  , Nope, A,\n\n Функция B\n"
         " Функция A\n\t См. также: \n A, B")


if __name__ == "__main__":
    main()
