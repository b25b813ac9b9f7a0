"""Findings, printed as file:line: message."""


class Report:
    """Collects findings; each carries the rule that raised it, so counts per rule come cheap."""

    def __init__(self):
        self.findings = []  # (path, line, rule, text)
        self.notes = []     # the same shape; printed, never a failure

    def error(self, path, line, rule, text):
        self.findings.append((path, line, rule, text))

    def note(self, path, line, rule, text):
        self.notes.append((path, line, rule, text))

    def counts(self):
        counts = {}
        for _, _, rule, _ in self.findings:
            counts[rule] = counts.get(rule, 0) + 1
        return counts

    def print(self, out):
        for path, line, rule, text in sorted(set(self.findings), key=lambda f: (f[0], f[1], f[3])):
            out.write("%s:%d: [%s] %s\n" % (path, line, rule, text))
        for path, line, rule, text in sorted(set(self.notes), key=lambda f: (f[0], f[1], f[3])):
            out.write("%s:%d: note: [%s] %s\n" % (path, line, rule, text))
