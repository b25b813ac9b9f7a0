"""Checks the reference volumes against their content rules and the Windows SDK."""
