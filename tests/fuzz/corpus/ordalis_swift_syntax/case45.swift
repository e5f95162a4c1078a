let bad = "ÿþ"
